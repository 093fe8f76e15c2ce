/*
 * Turns automaton text into a list of statements and, as a separate step, puts one statement into
 * an automaton. ReadAutomate draws tokens through TokenStream, and the keyword decides whether
 * ReadHeader or ReadAnimation takes what follows. Optional words are offered to one test after
 * another and kept back when refused, so they are recognised only in the order the code tests
 * them. The stream form of Load stands apart, with its own separators and end-of-stream handling.
 */
#include "game/entities/automaton_reader.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

#include "game/state/interface_moteur.h"

namespace {

bool OneOf(const std::string& token, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (token == word)
            return true;
    return false;
}

// The token begins with one of the prefixes (all of one length).
bool Prefixed(const std::string& token, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes)
        if (token.starts_with(prefix))
            return true;
    return false;
}

// The leading number of a text, as atof and atoi read it: 0 when there is
// none.
std::string_view NumberText(std::string_view text)
{
    // std::from_chars skips no white space and refuses a leading plus, so both are removed first.
    // In "+-5" the plus stays, which makes the conversion fail and give 0.
    while (!text.empty() && (text.front() == ' ' || (text.front() >= 9 && text.front() <= 13)))
        text.remove_prefix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

float LeadingFloat(std::string_view text)
{
    text = NumberText(text);
    float value = 0.0f;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return 0.0f;
    return value;
}

int LeadingInt(std::string_view text)
{
    text = NumberText(text);
    int value = 0;
    // A number too large for an int also ends here and gives 0, not a clamped value.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return 0;
    return value;
}

// Tokens with one of look-ahead: a token kept back is the next one read.
class TokenStream {
public:
    explicit TokenStream(const char* text) : iRead(text) {}

    std::string Next()
    {
        if (iHasKept) {
            iHasKept = false;
            return std::move(iKept);
        }
        std::string token;
        Load(&iRead, token);
        return token;
    }
    // Nothing is kept back once the text is at its end.
    void Keep(std::string token)
    {
        // Keeping the empty token read at the NUL would make More() report another token after the
        // text has run out. An empty quoted token with text after it is still kept.
        if (token.empty() && *iRead == 0)
            return;
        iKept = std::move(token);
        iHasKept = true;
    }
    bool More()
    {
        // A kept token counts as remaining text even when the cursor is already on the NUL.
        if (iHasKept)
            return true;
        while (static_cast<unsigned char>(*iRead) >= 1 && static_cast<unsigned char>(*iRead) <= 32)
            ++iRead;
        return *iRead != 0;
    }
    bool AtEnd() const { return !iHasKept && *iRead == 0; }

private:
    const char* iRead;
    std::string iKept;
    bool iHasKept = false;
};

// Consumes the next token when test accepts it, else keeps it for the next
// test.
template <class Test>
bool Option(TokenStream& tokens, Test&& test)
{
    // Only one token can be held back, so a refused token returns to the stream before anything
    // else is read.
    std::string token = tokens.Next();
    if (test(token))
        return true;
    tokens.Keep(std::move(token));
    return false;
}

bool IsHeader(const std::string& keyword, int kind)
{
    // Any kind other than 2 expects the object keyword; the other kind's keyword is then read as a
    // state name.
    return kind == 2 ? OneOf(keyword, {"perso", "Perso", "PERSO"}) : OneOf(keyword, {"objet", "Objet", "OBJET"});
}

void ReadHeader(TokenStream& tokens, SAutStatement& s)
{
    s.kind = SAutStatement::header;
    Option(tokens, [&](const std::string& t) {
        if (!Prefixed(t, {"taille:", "Taille:", "TAILLE:"}))
            return false;
        s.hasTaille = true;
        // The prefix has 7 characters in each spelling: "taille:1.5" leaves "1.5". A text with no
        // number after the colon gives 0 with hasTaille still set.
        s.taille = LeadingFloat(std::string_view(t).substr(7));
        return true;
    });
    Option(tokens, [&](const std::string& t) {
        if (!Prefixed(t, {"radius:", "Radius:", "RADIUS:"}))
            return false;
        s.hasRadius = true;
        s.radius = LeadingFloat(std::string_view(t).substr(7));
        return true;
    });
    Option(tokens, [&](const std::string& t) {
        if (!Prefixed(t, {"fs:", "FS:", "Fs:"}))
            return false;
        s.hasFs = true;
        s.fs = LeadingInt(std::string_view(t).substr(3));
        return true;
    });
}

void ReadAnimation(TokenStream& tokens, SAutStatement& s, int kind, int& line)
{
    AnimationState& state = s.state;
    // Only characters have this slot. For them the token is consumed whatever it says, and a word
    // other than the three spellings of true means false.
    if (kind == 2)
        state.flagColl2D = OneOf(tokens.Next(), {"true", "True", "TRUE"});
    else
        state.flagColl2D = false;
    Option(tokens, [&](const std::string& t) {
        if (!Prefixed(t, {"VS:", "Vs:", "vs:"}))
            return false;
        // At most three characters are read after the prefix, so the value fits in 16 bits:
        // "VS:-15" gives -15 and "VS:1234" gives 123.
        state.speedVariation = static_cast<std::int16_t>(LeadingInt(std::string_view(t).substr(3, 3)));
        return true;
    });
    const auto flag = [&](bool& member, std::initializer_list<const char*> words) {
        member = Option(tokens, [&](const std::string& t) { return OneOf(t, words); });
    };
    // These calls must keep the order of the words in the text: a flag written after a later one
    // is no longer tested and would be taken as the sound.
    flag(state.breakable, {"break", "Break", "BREAK"});
    flag(state.progRotation, {"rotation", "Rotation", "ROTATION"});
    flag(state.pause, {"pause", "Pause", "PAUSE"});
    flag(state.orientationCol, {"orientationCol", "OrientationCol", "ORIENTATIONCOL"});
    flag(state.forceRotationDroite, {"forceRotationDroite", "ForceRotationDroite", "FORCEROTATIONDROITE"});
    flag(state.forceRotationGauche, {"forceRotationGauche", "ForceRotationGauche", "FORCEROTATIONGAUCHE"});

    bool open = false;
    state.joue_depart = true;
    std::string sound = tokens.Next();
    if (sound == "{") {
        open = true;
    } else {
        // The token after the sound may be the opening brace, the end marker or something else;
        // the last is consumed without effect. For example, in "cri end {" the sound is "cri",
        // joue_depart becomes false and the brace is read by the next test.
        s.sound = std::move(sound);
        const std::string after = tokens.Next();
        if (after == "{")
            open = true;
        else if (OneOf(after, {"end", "End", "END"}))
            state.joue_depart = false;
    }
    if (!open)
        open = tokens.Next() == "{";
    // Without a brace the statement keeps its options and sound but has no edges.
    if (!open)
        return;
    for (;;) {
        std::string command = tokens.Next();
        // The second test ends a block whose closing brace is missing; otherwise empty tokens
        // would be read at the NUL forever. An empty quoted command before the end does not stop
        // the loop.
        if (command == "}" || (command.empty() && tokens.AtEnd()))
            return;
        std::string destination = tokens.Next();
        // line is the caller's counter, so edges advance the numbering of later statements: an
        // animation starting at 2 with three edges puts the next statement at 6.
        ++line;
        s.edges.push_back({std::move(command), std::move(destination)});
    }
}

} // namespace

void Load(const char** pRead, std::string& token)
{
    token.clear();
    // Read as unsigned so that bytes from 128 up, such as accented letters, count as token
    // characters and not as negative values.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(*pRead);
    while (*p >= 1 && *p <= 32)
        ++p;
    const bool quoted = *p == '"';
    if (quoted)
        ++p;
    // A control character, line feed included, ends even a quoted token, so a missing closing
    // quote cannot swallow the following lines. Characters past kAutTokenMax are dropped while the
    // cursor still moves on.
    while (*p >= 32 && *p != (quoted ? '"' : ' ')) {
        if (token.size() < kAutTokenMax)
            token.push_back(static_cast<char>(*p));
        ++p;
    }
    if (quoted && *p == '"')
        ++p;
    *pRead = reinterpret_cast<const char*>(p);
}

std::vector<SAutStatement> ReadAutomate(const char* text, int kind)
{
    std::vector<SAutStatement> statements;
    TokenStream tokens(text);
    int line = 0;
    while (tokens.More()) {
        ++line;
        SAutStatement s;
        // Taken before ReadAnimation advances the counter for the edges.
        s.line = line;
        const std::string keyword = tokens.Next();
        std::string name = tokens.Next();
        if (IsHeader(keyword, kind)) {
            s.database = std::move(name);
            ReadHeader(tokens, s);
        } else if (keyword == "end") {
            continue;
        } else {
            s.name = keyword;
            s.database = std::move(name);
            ReadAnimation(tokens, s, kind, line);
        }
        statements.push_back(std::move(s));
    }
    return statements;
}

CStateIterator InsertStatement(CStateAutomata& automata, const SAutStatement& statement, const AnimationState& data)
{
    const CStateIterator node = automata.Insert(statement.name, data).first;
    // Destinations stay names, so an edge may be inserted before the state it leads to exists.
    // When the state was already there, these edges are added to its own.
    for (const SAutEdge& edge : statement.edges)
        node->second.Insert(CInterfaceMoteur::GetCodeCommande(edge.command), edge.destination);
    return node;
}

std::istream& Load(std::istream& in, std::string& token)
{
    token.clear();
    const auto separator = [](int c) { return c == '\t' || c == '\n' || c == ' ' || c == ','; };
    // Held as int so that the end of the stream stays distinct from every byte value.
    int c = in.get();
    while (c != std::char_traits<char>::eof() && separator(c))
        c = in.get();
    // The failed read leaves failbit set, so a loop testing the returned stream stops when no
    // token is left.
    if (c == std::char_traits<char>::eof())
        return in;
    const bool quoted = c == '"';
    if (quoted)
        c = in.get();
    // Inside quotes only the closing quote or the end of the stream stops the token, so it may
    // span separators and line feeds.
    while (c != std::char_traits<char>::eof() && (quoted ? c != '"' : !separator(c))) {
        if (token.size() < kAutTokenMax)
            token.push_back(static_cast<char>(c));
        c = in.get();
    }
    // A token that runs up to the end of the stream sets failbit as well; clearing it lets the
    // caller accept this last token, and the next call then fails.
    if (in.eof())
        in.clear(std::ios::eofbit);
    return in;
}
