/*
 * Collects messages under a path that grows and shrinks with nested scopes, and checks what a file
 * refers to. Errors are stored and not thrown, so the reader can go on to the next property. The
 * base context refuses object references and finds classes by path; a derived context can override
 * either.
 */
#include "core/PropertyReadContext.h"

#include "core/Class.h"
#include "core/Format.h"

FPropertyReadContext::FPropertyReadContext(std::string InSource, EPropertyTarget InTarget,
                                           bool bInValidateOnly)
    : Source(std::move(InSource)), Target(InTarget), bValidateOnly(bInValidateOnly)
{
}

void FPropertyReadContext::Error(std::string_view What)
{
    if (PropertyPath.empty())
    {
        Errors.push_back(Format("{}: {}", Source, What));
    }
    else
    {
        Errors.push_back(Format("{}: property {}: {}", Source, PropertyPath, What));
    }
}

// Part is appended and the old length kept: after "Figures" and "[2]", adding "Particle" gives
// "Figures[2].Particle", with no dot before a bracket.
FPropertyReadContext::FScope::FScope(FPropertyReadContext& InContext, std::string_view Part)
    : Context(InContext), PreviousLength(InContext.PropertyPath.size())
{
    if (!Context.PropertyPath.empty() && Part.front() != '[')
    {
        Context.PropertyPath += '.';
    }
    Context.PropertyPath += Part;
}

FPropertyReadContext::FScope::~FScope()
{
    // Cutting back to the saved length is right because scopes end in the reverse order of their
    // making.
    Context.PropertyPath.resize(PreviousLength);
}

bool FPropertyReadContext::CheckObjectReference(std::string_view, UClass*)
{
    Error("object references cannot be used here");
    return false;
}

UObject* FPropertyReadContext::ResolveObject(std::string_view, UClass*)
{
    Error("object references cannot be used here");
    return nullptr;
}

UClass* FPropertyReadContext::ResolveClass(std::string_view Path, UClass* Base)
{
    return AcceptClass(FindClass(Path), Path, Base);
}

UClass* FPropertyReadContext::AcceptClass(UClass* Class, std::string_view Path, UClass* Base)
{
    if (Class == nullptr)
    {
        Error(Format("unknown class '{}'", Path));
        return nullptr;
    }
    if (Base != nullptr && !Class->IsChildOf(Base))
    {
        Error(Format("class '{}' is not a {}", Path, Base->GetName()));
        return nullptr;
    }
    return Class;
}
