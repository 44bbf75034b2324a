#include "kit/anim/anim_scale.h"

using engine::Vec3;

void AnimScale::ResetTransform() {
    AnimMSR::ResetTransform();
    if (node()) node()->localScale = start;
}

void AnimScale::SetLocus(Vec3 s, Vec3 e, Action callback) {
    if (node()) node()->localScale = s;
    SetTarget(e, std::move(callback));
}

void AnimScale::SetTarget(Vec3 e, Action callback) {
    if (node()) start = node()->localScale;
    end = e;
    Run(std::move(callback));
}

void AnimScale::ForceToEnd() {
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

void ScaleElastic::Transforming(float progression) {
    node()->localScale = AnimParams::ElasticTransform(start, end, progression, ratio, elasticMode,
                                                      true, AnimParams::Elastic_Size_Mode::Ratio);
}
