/*
 * Walks a JSON object key by key, looks each key up in a class's or structure's table, and hands
 * the value to the property's type, which may call back here for nested structures and inline
 * objects. One loop serves both kinds of container, and a null container makes the same walk check
 * without storing. Faults go to the context and the loop moves on, so the result is false if one
 * property failed although others may have been written.
 */
#include "core/PropertyReader.h"

#include "core/Class.h"

namespace
{
// Compares by the sign the JSON number is stored with. A minimum of -5 cast to uint64 would be
// huge and 3 would seem below it, hence the Minimum > 0 test. Values that are not integers pass,
// leaving the type's Read to judge them.
bool IsBelow(const FJson& Json, int64 Minimum)
{
    if (!Json.is_number_integer())
    {
        return false;
    }
    return Json.is_number_unsigned() ? Minimum > 0 && Json.get<uint64>() < static_cast<uint64>(Minimum)
                                     : Json.get<int64>() < Minimum;
}

// Fields of a structure have no target of their own: they are set wherever the structure may be.
template <class FindProperty>
bool ReadFields(void* Container, const FJson& Json, FPropertyReadContext& Context, const std::string& Owner,
                bool bCheckTarget, FindProperty&& Find)
{
    if (!PropertyDetail::Expect(Json.is_object(), Json, "an object of properties", Context))
    {
        return false;
    }
    bool bAllRead = true;
    for (const auto& [Key, Value] : Json.items())
    {
        FPropertyReadContext::FScope Scope(Context, Key);
        const FProperty* Property = Find(Key);
        if (Property == nullptr)
        {
            Context.Error(Format("{} has no such property", Owner));
            bAllRead = false;
            continue;
        }
        if (bCheckTarget && !Property->IsSettableFrom(Context.GetTarget()))
        {
            const char* Where = Context.GetTarget() == EPropertyTarget::Instance ? "a placed instance"
                                : Context.GetTarget() == EPropertyTarget::Config ? "the configuration"
                                                                                 : "an asset";
            Context.Error(Format("cannot be set on {}", Where));
            bAllRead = false;
            continue;
        }
        // Tested before the value is stored, so a refused value leaves the default.
        if (Property->Minimum.has_value() && IsBelow(Value, *Property->Minimum))
        {
            Context.Error(Format("{} is below {}, the least it may be", Value.dump(), *Property->Minimum));
            bAllRead = false;
            continue;
        }
        void* Address = Container != nullptr ? Property->ValuePtr(Container) : nullptr;
        // &= and not &&, so Read runs even after an earlier property failed.
        bAllRead &= Property->Type->Read(Address, Value, Context, Property->Flags);
    }
    return bAllRead;
}
} // namespace

bool ReadProperties(UObject* Object, const UClass* Class, const FJson& Properties,
                    FPropertyReadContext& Context)
{
    return ReadFields(Object, Properties, Context, Class->GetName(), true,
                      [Class](const std::string& Key) { return Class->FindProperty(Key); });
}

bool ReadStruct(void* Struct, const FStructInfo& Info, const FJson& Json, FPropertyReadContext& Context)
{
    return ReadFields(Struct, Json, Context, Info.GetName(), false,
                      [&Info](const std::string& Key) { return Info.FindProperty(Key); });
}

bool ReadInlineObject(UObject** Result, UClass* Base, const FJson& Json, FPropertyReadContext& Context)
{
    if (!PropertyDetail::Expect(Json.is_object() && Json.contains("Class"), Json,
                                "an inline object {\"Class\": ..., \"Properties\": {...}}", Context))
    {
        return false;
    }
    std::string ClassPath;
    if (!PropertyDetail::ReadString(&ClassPath, Json["Class"], Context))
    {
        return false;
    }
    UClass* Class = Context.ResolveClass(ClassPath, Base);
    if (Class == nullptr)
    {
        return false;
    }
    // Checked before NewObject, so validation also refuses a class that cannot be made; a missing
    // factory gets the same message.
    if (Class->HasAnyClassFlags(CLASS_Abstract) || Class->GetFactory() == nullptr)
    {
        Context.Error(Format("class '{}' is abstract", ClassPath));
        return false;
    }
    for (const auto& [Key, Value] : Json.items())
    {
        if (Key != "Class" && Key != "Properties")
        {
            Context.Error(Format("an inline object has no entry '{}'", Key));
            return false;
        }
    }
    static const FJson NoProperties = FJson::object();
    const FJson& Properties = Json.contains("Properties") ? Json["Properties"] : NoProperties;
    // A null Result means validation: the properties are checked against the class's table and no
    // object is made.
    if (Result == nullptr)
    {
        return ReadProperties(nullptr, Class, Properties, Context);
    }
    // Stored before its properties are read, so the caller gets the object even when one of them
    // fails.
    UObject* Made = NewObject(Context.GetOuter(), Class);
    *Result = Made;
    return ReadProperties(Made, Class, Properties, Context);
}
