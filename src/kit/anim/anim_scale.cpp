/*
 * Writes the base class's progress onto the node's local scale through one of three curves, after
 * a preparation has set it to `start`.
 */
#include "kit/anim/anim_scale.h"

using engine::Vec3;

void AnimScale::ResetTransform() {
    AnimMSR::ResetTransform();
    if (node()) node()->localScale = start;
}

void AnimScale::ForceToEnd() {
    // Flushing the queue runs preparations that put the scale back at `start`, so `end` is written
    // last.
    ForceInterrupt();
    if (node()) node()->localScale = end;
}

void AnimScale::Run(Action callback) {
    if (node()) node()->localScale = start;
    AnimMSR::Run(std::move(callback));
}

void ScaleLinear::Transforming(float progression) {
    node()->localScale = AnimParams::LinearTransform(start, end, progression);
}

void ScaleSmooth::Transforming(float progression) {
    node()->localScale = AnimParams::SmoothTransform(start, end, progression);
}

// With a `ratio` of 0.08, going from 0 to 1 in End mode peaks at 1.08 before settling at 1.
void ScaleElastic::Transforming(float progression) {
    node()->localScale = AnimParams::ElasticTransform(start, end, progression, ratio, elasticMode,
                                                      true, AnimParams::Elastic_Size_Mode::Ratio);
}
