#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zeph {

/// Picks keys and values out of flat JSON-like text, front to back, and logs each. It builds no tree and validates
/// nothing. Spaces and line feeds are blanks. A value that runs past the end throws std::out_of_range.
class FastStringReader {
public:
    explicit FastStringReader(std::string_view text) : Buffer(text) {}

    /// Takes the next character that is not a blank; false at the end.
    bool Read(char& c);
    char ReadNext();

    /// Moves past the next such character, or to the end.
    void FindNext(char wanted);
    void GoToNextValue() { FindNext(':'); }
    void GoToArrayStart() { FindNext('['); }
    void SkipChar() { ++_index; }

    /// Whether something other than a closing bracket comes next.
    bool ArrayHasNextElement();

    /// The next text in double quotes; none when there is no more.
    std::optional<std::string> ReadKey();

    void ReadNextValue(std::string& value);
    void ReadNextValue(bool& value);
    void ReadNextValue(int& value);
    void ReadNextValue(float& value);

    std::string Buffer;

private:
    /// The value after the next colon, with its blanks and without them.
    struct Token {
        std::string Raw;
        std::string Text;
    };

    std::optional<std::string> ReadQuoted();
    Token ReadToken();

    std::size_t _index = 0;
};

} // namespace Zeph
