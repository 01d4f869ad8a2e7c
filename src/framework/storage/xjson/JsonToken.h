#pragma once

namespace Zeph::XJson {

/// What the reader reports.
enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Double,
    String,
    Boolean,
    Null,
};

/// What the lexer reports. Punctuation stands for itself, by its character code.
enum class ParserToken {
    Quote = '"',
    Comma = ',',
    Colon = ':',
    OpenBracket = '[',
    CloseBracket = ']',
    OpenBrace = '{',
    CloseBrace = '}',
    None = 65536,
    Number,
    True,
    False,
    Null,
    CharSeq,

    // The rest of the grammar, which the lexer never reports.
    Char,
    Text,
    Object,
    ObjectPrime,
    Pair,
    PairRest,
    Array,
    ArrayPrime,
    Value,
    ValueRest,
    String,
    End,
    Epsilon,
};

} // namespace Zeph::XJson
