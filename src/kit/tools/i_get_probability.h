#pragma once
// An element that carries a selection weight for the weighted picks of RandomTools. Weights are
// any non-negative numbers; they need not add up to anything.
class IGetProbability {
  public:
    virtual ~IGetProbability() = default;
    virtual float GetProbability() const = 0;

  protected:
    IGetProbability() = default;
    IGetProbability(const IGetProbability&) = default;
    IGetProbability& operator=(const IGetProbability&) = default;
};
