// The 3-D menu's yes-or-no question: a question line and the two answers,
// lit under the pointer, drawn over the menu. While it is open no menu
// element reacts; the answer comes from the mouse, Return (yes) or Escape
// (no), and yes calls the function given at opening.
#pragma once

#include <string>

using MenuAction = void (*)();

class I3D_DialogBox {
public:
    I3D_DialogBox() = default;

    // Opens the box; number -1 inserts nothing after the question.
    void Start(long question1, long question2, MenuAction yes, long number);
    // Draws the box and takes the answer, in both text passes; false when
    // closed or just answered.
    bool ContinueAndDisplay();
    bool IsStarted() const { return is_started; }

    bool is_started = false;
    long id_question1 = 0;
    long id_question2 = 0;
    long id_yes = 705;
    long id_no = 706;
    std::string string_post_q1;
    MenuAction FonctionYes = nullptr;
    bool last_mouse_under_yes = false;
    bool last_mouse_under_no = false;
    bool autoClicNo = false;
    bool autoClicYes = false;
};

extern I3D_DialogBox ConfirmationBox;
