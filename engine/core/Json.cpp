/*
 * Turns the kind of a parsed JSON value into a phrase with its article, ready to be placed inside
 * a message.
 */
#include "core/Json.h"

const char* DescribeJsonKind(const FJson& Value)
{
    switch (Value.type())
    {
    case FJson::value_t::null:
        return "null";
    case FJson::value_t::object:
        return "an object";
    case FJson::value_t::array:
        return "an array";
    case FJson::value_t::string:
        return "a string";
    case FJson::value_t::boolean:
        return "a boolean";
    // The parser stores 5 as unsigned and -5 as signed, but both read as an integer; 5.0 is a
    // float and reads as "a number".
    case FJson::value_t::number_integer:
    case FJson::value_t::number_unsigned:
        return "an integer";
    case FJson::value_t::number_float:
        return "a number";
    case FJson::value_t::binary:
    case FJson::value_t::discarded:
        break;
    }
    return "an unreadable value";
}
