/*
 * Reads a whole file into memory and parses it, turning each failure it detects into a message and
 * a false result.
 */
#include "assets/JsonFile.h"

#include "core/Format.h"

#include <fstream>
#include <sstream>

namespace
{
// Content files are small; a huge one is a mistake and is not read into memory.
constexpr std::uintmax_t MaxJsonFileBytes = 64u << 20;
} // namespace

bool LoadJsonFile(const std::filesystem::path& File, const std::string& Described, FJson& Json,
                  std::string& Error)
{
    std::error_code Failure;
    // The size is checked before opening, so an oversized file is refused without reading it.
    const std::uintmax_t Size = std::filesystem::file_size(File, Failure);
    if (Failure)
    {
        Error = Format("{}: cannot be read: {}", Described, Failure.message());
        return false;
    }
    if (Size > MaxJsonFileBytes)
    {
        Error = Format("{}: {} bytes is more than a content file may hold", Described, Size);
        return false;
    }
    std::ifstream Stream(File, std::ios::binary);
    std::stringstream Text;
    Text << Stream.rdbuf();
    // Tests Stream rather than Text: an empty file sets only the failure flag of Text, and is then
    // refused by the parser.
    if (!Stream)
    {
        Error = Format("{}: cannot be read", Described);
        return false;
    }
    try
    {
        Json = FJson::parse(Text.str());
    }
    catch (const FJson::exception& Fault)
    {
        Error = Format("{}: not valid JSON: {}", Described, Fault.what());
        return false;
    }
    // Json already holds the parsed value here, so callers must go by the result and not by Json.
    if (!Json.is_object())
    {
        Error = Format("{}: expected a JSON object at the top, found {}", Described, DescribeJsonKind(Json));
        return false;
    }
    return true;
}
