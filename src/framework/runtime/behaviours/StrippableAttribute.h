#pragma once

namespace Zeph {

/// The base of the markers that only the editor's code generator reads.
struct StrippableAttribute {};

/// Marks a method for the generator's preprocessing step.
struct PreprocessAttribute : StrippableAttribute {
    static constexpr int NONE = 0;
    static constexpr int DEFAULT_GROUP = 1;

    int Order = 0;
    int Group = DEFAULT_GROUP;
};

/// Marks a class for the table of preloaded singletons.
struct PreloadAttribute : StrippableAttribute {
    int Order = 0;
};

} // namespace Zeph
