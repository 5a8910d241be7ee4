/*
 * Option sets for attaching a component to a parent and for detaching it, with location, rotation
 * and scale ruled separately. Each constructor spreads one rule over all three, and the shared
 * constants cover the two uniform cases.
 */
#pragma once

// What an attachment or detachment keeps: the component's relative transform (it moves with its new
// parent) or its world transform (it stays where it is).
enum class EAttachmentRule
{
    KeepRelative,
    KeepWorld,
};

enum class EDetachmentRule
{
    KeepRelative,
    KeepWorld,
};

struct FAttachmentTransformRules
{
    EAttachmentRule LocationRule;
    EAttachmentRule RotationRule;
    EAttachmentRule ScaleRule;
    bool bWeldSimulatedBodies;

    // For a mix, construct with the commonest rule and then change a field: KeepWorld followed by
    // ScaleRule = KeepRelative keeps the world location and rotation but the relative scale.
    FAttachmentTransformRules(EAttachmentRule Rule, bool bInWeldSimulatedBodies)
        : LocationRule(Rule), RotationRule(Rule), ScaleRule(Rule),
          bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {
    }

    static const FAttachmentTransformRules KeepRelativeTransform;
    static const FAttachmentTransformRules KeepWorldTransform;
};

// Defined after the struct because its type is incomplete inside its own body; inline lets every
// source file that includes this header share one object.
inline const FAttachmentTransformRules
    FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
inline const FAttachmentTransformRules
    FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);

struct FDetachmentTransformRules
{
    EDetachmentRule LocationRule;
    EDetachmentRule RotationRule;
    EDetachmentRule ScaleRule;
    bool bCallModify;

    FDetachmentTransformRules(EDetachmentRule Rule, bool bInCallModify)
        : LocationRule(Rule), RotationRule(Rule), ScaleRule(Rule), bCallModify(bInCallModify)
    {
    }

    static const FDetachmentTransformRules KeepRelativeTransform;
    static const FDetachmentTransformRules KeepWorldTransform;
};

inline const FDetachmentTransformRules
    FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
inline const FDetachmentTransformRules
    FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);
