/*
 * Validates the path text of soft references as properties are read, without loading the asset.
 */
#include "assets/SoftObjectPtr.h"

#include "assets/AssetPath.h"

namespace SoftReferenceDetail
{
bool ReadPath(std::string* Path, const FJson& Json, FPropertyReadContext& Context)
{
    if (Json.is_null())
    {
        *Path = std::string();
        return true;
    }
    if (!PropertyDetail::ReadString(Path, Json, Context))
    {
        return false;
    }
    std::string Error;
    // An empty string means no reference, like null; ParseAssetPath would refuse it for lacking a
    // prefix.
    if (!Path->empty() && !ParseAssetPath(*Path, &Error))
    {
        Context.Error(Error);
        return false;
    }
    return true;
}
} // namespace SoftReferenceDetail
