/*
 * Registers the run length and the feedback assets of matches, and brings those assets into memory
 * on request. The soft references merely name their assets until something resolves them. Calling
 * Load ahead of play moves that wait away from the moment a shake or a rumble is needed.
 */
#include "game/data/MatchComponentData.h"

IMPLEMENT_CLASS(UMatchComponentData, "/Script/Vantor.MatchComponentData")
void UMatchComponentData::DescribeClass(TClassBuilder<UMatchComponentData>& Class)
{
    // A run of one would match every figure tested on its own.
    Class.Property<&UMatchComponentData::MatchValue>("MatchValue", CPF_Edit, 2);
    Class.Property<&UMatchComponentData::CameraShakeMatch>("CameraShakeMatch", CPF_Edit);
    Class.Property<&UMatchComponentData::CameraShakeMatchFail>("CameraShakeMatchFail", CPF_Edit);
    Class.Property<&UMatchComponentData::CameraShakeExplode>("CameraShakeExplode", CPF_Edit);
    Class.Property<&UMatchComponentData::CameraShakeMatchBetter>("CameraShakeMatchBetter", CPF_Edit);
    Class.Property<&UMatchComponentData::CameraShakeMatchCombo>("CameraShakeMatchCombo", CPF_Edit);
    Class.Property<&UMatchComponentData::CameraShakeExplodeAll>("CameraShakeExplodeAll", CPF_Edit);
    Class.Property<&UMatchComponentData::ForceFeedbackSmall>("ForceFeedbackSmall", CPF_Edit);
    Class.Property<&UMatchComponentData::ForceFeedbackLarge>("ForceFeedbackLarge", CPF_Edit);
}

// Resolves the references one after another and blocks until it is through. The returned pointers
// are dropped, since the calls are made for their side effect. A feedback asset added to the class
// needs a line here as well as a registered property.
void UMatchComponentData::Load()
{
    CameraShakeMatch.LoadSynchronous();
    CameraShakeMatchFail.LoadSynchronous();
    CameraShakeExplode.LoadSynchronous();
    CameraShakeMatchBetter.LoadSynchronous();
    CameraShakeMatchCombo.LoadSynchronous();
    CameraShakeExplodeAll.LoadSynchronous();
    ForceFeedbackSmall.LoadSynchronous();
    ForceFeedbackLarge.LoadSynchronous();
}
