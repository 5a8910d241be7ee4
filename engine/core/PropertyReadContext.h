#pragma once

#include "core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

class UClass;
class UObject;

// Where a property is being set from: an asset or class defaults, a placed instance in a level, or a
// configuration file. Each property says from where it may be set.
enum class EPropertyTarget
{
    Defaults,
    Instance,
    Config,
};

// What reading a file needs besides the property tables: where messages go, how references are
// resolved, and the outer of inline objects. With bValidateOnly nothing is written and nothing is loaded:
// the reader only checks that the file can be read, so that a bad file is refused before any object
// exists for it.
class FPropertyReadContext
{
public:
    FPropertyReadContext(std::string Source, EPropertyTarget Target, bool bValidateOnly);
    virtual ~FPropertyReadContext() = default;

    EPropertyTarget GetTarget() const { return Target; }
    bool IsValidateOnly() const { return bValidateOnly; }

    // Records a message naming the source and the property being read.
    void Error(std::string_view What);
    bool HasErrors() const { return !Errors.empty(); }
    const std::vector<std::string>& GetErrors() const { return Errors; }

    // The property path in messages: "Figures[2].Particle".
    class FScope
    {
    public:
        FScope(FPropertyReadContext& InContext, std::string_view Part);
        ~FScope();
        FScope(const FScope&) = delete;
        FScope& operator=(const FScope&) = delete;

    private:
        FPropertyReadContext& Context;
        size_t PreviousLength;
    };

    // A reference written in the file. In validation only its form is checked; otherwise the object is
    // found (or loaded). Both report through Error and return false or null on failure.
    virtual bool CheckObjectReference(std::string_view Reference, UClass* Expected);
    virtual UObject* ResolveObject(std::string_view Reference, UClass* Expected);
    // A class named by path; needed in validation too, to check the properties of inline objects.
    virtual UClass* ResolveClass(std::string_view Path, UClass* Base);

    // Reports a class that is missing (unknown) or not derived from Base (when given); returns it otherwise.
    UClass* AcceptClass(UClass* Class, std::string_view Path, UClass* Base);

    // The owner of inline objects made while reading.
    UObject* GetOuter() const { return Outer; }
    void SetOuter(UObject* InOuter) { Outer = InOuter; }

private:
    std::string Source;
    std::string PropertyPath;
    std::vector<std::string> Errors;
    EPropertyTarget Target;
    bool bValidateOnly;
    UObject* Outer = nullptr;
};
