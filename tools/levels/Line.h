#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sylva::Levels {

struct Fault {
    int LineNumber = 0;
    std::string Text;
};

/// One line of level text: a word, its values in order, and its settings in any order. Reading uses each of them up.
class Line {
public:
    /// A height as written: "+1" is above the ground, anything else is a place in the world.
    struct Height {
        float Value = 0;
        bool AboveGround = false;
    };

    Line(std::string_view text, int number);

    int Number() const { return number; }
    /// Empty for a blank line or a comment.
    const std::string& Word() const { return word; }

    std::string TakeText(std::string_view meaning);
    float TakeNumber(std::string_view meaning);
    /// The next value, if it is a number.
    std::optional<Height> TakeHeight();

    /// The value of "key=value".
    std::optional<std::string> Text(std::string_view key);
    float Setting(std::string_view key, float otherwise);
    /// A setting that must lie between two bounds.
    float Setting(std::string_view key, float otherwise, float least, float most);
    /// One of these lower-case options, the first by default, with a capital as in a template's name.
    std::string Choice(std::string_view key, std::initializer_list<std::string_view> options);
    bool Flag(std::string_view key);

    /// Fails if anything is left unread.
    void Finish() const;
    /// Throws a Fault.
    [[noreturn]] void Fail(std::string text) const;

private:
    float ToNumber(std::string_view text, std::string_view meaning) const;

    int number;
    std::string word;
    std::vector<std::string> tokens;
};

std::string Capitalised(std::string_view text);

} // namespace Sylva::Levels
