/*
 * Registers the classes the asset tests load, under their /Script/Tests paths, and lists the
 * properties that files may set by name. PostLoads and OtherAtPostLoad stay unlisted because
 * PostLoad itself fills them.
 */
#include "AssetTestClasses.h"

IMPLEMENT_CLASS(UTestPart, "/Script/Tests.TestPart")
void UTestPart::DescribeClass(TClassBuilder<UTestPart>& Class)
{
    Class.Property<&UTestPart::Count>("Count");
    Class.Property<&UTestPart::Other>("Other");
    Class.Property<&UTestPart::Parts>("Parts");
    Class.Property<&UTestPart::Picture>("Picture");
    // Instanced: the file describes this object in place, with its own Class entry, instead of
    // naming an asset.
    Class.Property<&UTestPart::Inline>("Inline", CPF_Edit | CPF_Instanced);
}

IMPLEMENT_CLASS_FLAGS(UTestAbstractPart, "/Script/Tests.TestAbstractPart", CLASS_Abstract)
void UTestAbstractPart::DescribeClass(TClassBuilder<UTestAbstractPart>&) {}

IMPLEMENT_CLASS(UTestSettings, "/Script/Tests.TestSettings")
void UTestSettings::DescribeClass(TClassBuilder<UTestSettings>& Class)
{
    Class.Config("Game");
    Class.Property<&UTestSettings::Root>("Root", CPF_Config);
    Class.Property<&UTestSettings::Volume>("Volume", CPF_Config);
    Class.Property<&UTestSettings::bLoud>("bLoud", CPF_Config);
    Class.Property<&UTestSettings::Title>("Title", CPF_Config);
}
