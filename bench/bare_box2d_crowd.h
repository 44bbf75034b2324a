#pragma once
// The bare baseline of the battle benchmarks: the battle's own crowd copied circle for circle
// into a plain Box2D world, at the same units per metre, rate and solver iterations, chasing a
// moving point at each role's own speed, with nothing of the game around it. What the game's
// frame costs beyond this is the game's overhead over its physics.
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

namespace bench_support {

struct BareCircle {
    float x = 0, y = 0;  // map units
    float radius = 20;   // map units
    float damping = 0;
    float speed = 0;  // map units per second
};

class BareCrowd {
  public:
    BareCrowd(const std::vector<BareCircle>& circles, float unitsPerMeter, float stepSeconds,
              int velocityIterations, int positionIterations)
        : world_(b2Vec2(0, 0)),
          unitsPerMeter_(unitsPerMeter),
          step_(stepSeconds),
          velocityIterations_(velocityIterations),
          positionIterations_(positionIterations) {
        world_.SetAllowSleeping(true);
        world_.SetContinuousPhysics(false);
        for (const BareCircle& c : circles) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {c.x / unitsPerMeter, c.y / unitsPerMeter};
            def.fixedRotation = true;
            def.linearDamping = c.damping;
            def.gravityScale = 0;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = c.radius / unitsPerMeter;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1;
            body->CreateFixture(&fixture);
            bodies_.push_back({body, c.speed / unitsPerMeter});
            cx_ += c.x / unitsPerMeter;
            cy_ += c.y / unitsPerMeter;
        }
        if (!bodies_.empty()) {
            cx_ /= static_cast<float>(bodies_.size());
            cy_ /= static_cast<float>(bodies_.size());
        }
    }

    // One display frame of `dt`: every body's velocity set towards the point, as the chase does
    // each frame, then the steps the frame's time allows at the fixed rate.
    void Frame(float dt) {
        time_ += dt;
        const float r = 300 / unitsPerMeter_;
        const b2Vec2 target{cx_ + r * std::cos(time_), cy_ + r * std::sin(time_)};
        for (const Chaser& c : bodies_) {
            b2Vec2 d = target - c.body->GetPosition();
            const float len = d.Length();
            if (len > 1e-4f) c.body->SetLinearVelocity((c.speed / len) * d);
        }
        carried_ += dt;
        while (carried_ + 1e-3 * step_ >= step_) {
            carried_ -= step_;
            world_.Step(step_, velocityIterations_, positionIterations_);
            ++steps_;
        }
    }

    int bodyCount() const { return world_.GetBodyCount(); }
    int contactCount() const { return world_.GetContactCount(); }
    long steps() const { return steps_; }

  private:
    struct Chaser {
        b2Body* body;
        float speed;  // metres per second
    };
    b2World world_;
    std::vector<Chaser> bodies_;
    float unitsPerMeter_, step_;
    int velocityIterations_, positionIterations_;
    float cx_ = 0, cy_ = 0, time_ = 0;
    double carried_ = 0;
    long steps_ = 0;
};

}  // namespace bench_support
