// Line breakers: where a line that reached the right limit ends. The
// default breaker breaks at blanks and tabs; the East Asian ones between
// any two characters except where punctuation forbids it. Characters are
// stepped by the code page of the breaker (the font's for the default one).
#pragma once

class VTDFont;

class VTDLineBreaker {
public:
    explicit VTDLineBreaker(VTDFont* font) : font(font) {}
    virtual ~VTDLineBreaker() = default;
    VTDLineBreaker(const VTDLineBreaker&) = delete;
    VTDLineBreaker& operator=(const VTDLineBreaker&) = delete;

    // start: the paragraph's first character; position: the character after
    // the one that made the line overflow. Returns where the next line
    // begins, before skipping *skip characters; *spaces break characters are
    // lost by the line. A result at or before the start of the line's
    // current portion means no break was found there.
    virtual char* BreakLine(char* start, char* position, int* spaces, int* skip) = 0;
    virtual unsigned CodePage() const = 0;

    // Whether the bytes at p are one of the n strings of the set (ASCII
    // letters compared without regard to case).
    static bool IsInSet(const char* p, const char* const set[], int n);

protected:
    char* Next(char* p) const;
    char* Previous(char* start, char* p) const;

    VTDFont* font;
};

class VTDDefaultLineBreaker : public VTDLineBreaker {
public:
    using VTDLineBreaker::VTDLineBreaker;
    ~VTDDefaultLineBreaker() override = default;
    char* BreakLine(char* start, char* position, int* spaces, int* skip) override;
    unsigned CodePage() const override;
};

// The steps shared by the East Asian breakers over their three tables.
class VTDAsianLineBreaker : public VTDLineBreaker {
public:
    char* BreakLine(char* start, char* position, int* spaces, int* skip) override;

protected:
    struct Tables {
        const char* const* overflowing;
        int overflowingCount;
        const char* const* leading;
        int leadingCount;
        const char* const* following;
        int followingCount;
    };
    VTDAsianLineBreaker(VTDFont* font, unsigned codePage, const Tables& tables)
        : VTDLineBreaker(font), iCodePage(codePage), iTables(tables)
    {
    }
    unsigned CodePage() const override { return iCodePage; }

private:
    unsigned iCodePage;
    Tables iTables;
};

class VTDJapaneseLineBreaker : public VTDAsianLineBreaker {
public:
    explicit VTDJapaneseLineBreaker(VTDFont* font);
    ~VTDJapaneseLineBreaker() override = default;
    static const char* const overflowingShiftJIS[8];
    static const char* const leadingShiftJIS[20];
    static const char* const followingShiftJIS[81];
};

class VTDChineseSimplifiedLineBreaker : public VTDAsianLineBreaker {
public:
    explicit VTDChineseSimplifiedLineBreaker(VTDFont* font);
    ~VTDChineseSimplifiedLineBreaker() override = default;
    static const char* const overflowing2312[9];
    static const char* const leading2312[26];
    static const char* const following2312[44];
};

class VTDChineseTraditionalLineBreaker : public VTDAsianLineBreaker {
public:
    explicit VTDChineseTraditionalLineBreaker(VTDFont* font);
    ~VTDChineseTraditionalLineBreaker() override = default;
    static const char* const overflowingBIG5[9];
    static const char* const leadingBIG5[26];
    static const char* const followingBIG5[60];
};

// No character may stand past the limit in Korean text.
class VTDKoreanLineBreaker : public VTDAsianLineBreaker {
public:
    explicit VTDKoreanLineBreaker(VTDFont* font);
    ~VTDKoreanLineBreaker() override = default;
    static const char* const leadingKSC5601[17];
    static const char* const followingKSC5601[35];
};
