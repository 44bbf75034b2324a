/*
 * Puts the local angles at `start` as a turn begins, then writes the elastic curve's value into
 * them on each transform step.
 */
#include "kit/anim/anim_rotate.h"

using engine::Vec3;

void AnimRotate::ResetTransform() {
    AnimMSR::ResetTransform();
    if (!node()) return;
    node()->localEulerAngles = start;
    Vec3 back = node()->localEulerAngles;
    end = end + (back - start);
}

// The limit flag stops the swing at zero in x and y; z may go below.
void RotateElastic::Transforming(float progression) {
    node()->localEulerAngles = AnimParams::ElasticTransform(
        start, end, progression, ratio, elasticMode, true, AnimParams::Elastic_Size_Mode::Ratio);
}
