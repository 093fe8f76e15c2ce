// Game cameras: the fixed viewpoints of a decor, each an engine camera
// placed where the panorama of its number was shot. They form one doubly
// linked list in creation order, reached through `cam_select`, which is also
// the selected camera.
#pragma once

#include <cstdint>

#include "engine/render/camera.h"

class CGCamera {
public:
    enum : std::uint32_t { active = 1, fixed = 2 };
    static constexpr std::size_t kNameSize = 9;

    // Linked right behind the handle's camera, made the handle; active, with
    // a 76-degree engine camera over the screen (xSize by ySize).
    explicit CGCamera(CGCamera*& liste);
    ~CGCamera() = default;
    CGCamera(const CGCamera&) = delete;
    CGCamera& operator=(const CGCamera&) = delete;

    // The handle moves to the predecessor, else the successor.
    void Supprime(CGCamera*& liste);
    CGCamera* GetFirst();
    CGCamera* GetLast();
    // From the head of the list; null when none.
    CGCamera* GetCamNum(int n);
    CGCamera* GetCameraName(const char* name);

    void SetFixe(int value);
    void SetActive(int value);

    const char* GetName() const { return NomCamera; }
    // Cut to 8 characters.
    void SetName(const char* name);
    std::uint8_t GetNum() const { return NumCamera; }
    void SetNum(std::uint8_t n) { NumCamera = n; }
    Vezaziz::CCamera& GetCam() { return Cam_moteur; }
    std::uint32_t GetFlag() const { return FlagsCamera; }
    void SetFlag(std::uint32_t flag) { FlagsCamera = flag; }
    bool GetFixe() const { return (FlagsCamera & fixed) != 0; }
    bool GetActive() const { return (FlagsCamera & active) != 0; }
    CGCamera* GetNext() const { return next; }
    CGCamera* GetPrevious() const { return previous; }
    void SetNext(CGCamera* c) { next = c; }
    void SetPrevious(CGCamera* c) { previous = c; }

    char NomCamera[kNameSize] = {};
    std::uint8_t NumCamera = 0;
    std::uint32_t FlagsCamera = active;
    CGCamera* previous = nullptr;
    CGCamera* next = nullptr;
    Vezaziz::CCamera Cam_moteur;
};

// The selected game camera (the camera list's handle), and the engine camera
// that drawing uses: the selected camera's, or the free camera.
extern CGCamera* cam_select;
extern Vezaziz::CCamera* pCamera_courante;
