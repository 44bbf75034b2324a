/*
 * Turns SDL controller events into a stick vector and button states. Handle opens and closes
 * devices in a process-wide map and records what each controller reports in the pads_ of this
 * object, keyed by SDL's instance id. The controller that last gave real input becomes the active
 * one, and Stick and Held read that one alone. Press edges are shared by all controllers and last
 * until BeginFrame clears them, so BeginFrame has to run before the events of a frame.
 */
#include "engine/input/game_pads.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
// SDL's instance ids are never negative for a real device, so the injected pad cannot collide with
// one.
constexpr int32_t kInjectedId = -1;

std::map<int32_t, SDL_GameController*>& Devices() {
    static std::map<int32_t, SDL_GameController*> devices;
    return devices;
}

// Takes a device index, which shifts as devices come and go; the map is keyed by the instance id,
// which stays with the device while it is connected.
void Open(int32_t deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning(std::string("game controller ") + std::to_string(deviceIndex) +
                     " could not be opened: " + SDL_GetError());
        return;
    }
    const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // Opening an open controller again returns the same one with its reference count raised, so
    // this close only gives back the extra reference.
    if (Devices().count(id)) {
        SDL_GameControllerClose(c);  // SDL reports a device twice at start-up
        return;
    }
    Devices()[id] = c;
    const char* name = SDL_GameControllerName(c);
    Log::Debug(std::string("game controller connected: ") + (name ? name : "(unnamed)"));
}

void Close(int32_t id) {
    auto it = Devices().find(id);
    if (it == Devices().end()) return;
    SDL_GameControllerClose(it->second);
    Devices().erase(it);
    Log::Debug("game controller disconnected");
}

// The raw range is lopsided: 32767 gives 1, but -32768 gives slightly less than -1 and is clamped.
float Axis(int16_t v) {
    return std::fmax(-1.f, static_cast<float>(v) / 32767.f);
}
}  // namespace

void GamePads::BeginFrame() {
    down_.fill(false);
}

// Forgets what was reported but leaves the devices open, so a connected controller works again
// with its next event.
void GamePads::Reset() {
    pads_.clear();
    haveActive_ = false;
    down_.fill(false);
}

void GamePads::Button(int32_t id, PadButton b, bool down) {
    Pad& p = pads_[id];
    // Only a change from up to down is an edge. It outlives a release in the same frame, so a
    // quick tap is still seen by Down while Held is already false.
    if (down && !p.held[Index(b)]) down_[Index(b)] = true;
    p.held[Index(b)] = down;
    active_ = id;
    haveActive_ = true;
}

bool GamePads::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL puts a device index in this field on arrival, but an instance id on removal.
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which);
            Unplug(e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            Pad& p = pads_[e.caxis.which];
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                p.stick.x = Axis(e.caxis.value);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                p.stick.y = -Axis(e.caxis.value);  // SDL's y grows downwards
            } else {
                return true;
            }
            // The position is stored either way, so a return to rest is recorded, but drift within
            // the dead zone does not take over from the controller in use.
            if (p.stick.Length() > kRestingDeadZone) {
                active_ = e.caxis.which;
                haveActive_ = true;
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            Pad& p = pads_[e.cbutton.which];
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    Button(e.cbutton.which, PadButton::A, down);
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    Button(e.cbutton.which, PadButton::B, down);
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    Button(e.cbutton.which, PadButton::Start, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    p.up = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    p.down = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    p.left = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    p.right = down;
                    break;
                default:
                    // Other buttons are consumed without making their controller the active one.
                    return true;
            }
            active_ = e.cbutton.which;
            haveActive_ = true;
            return true;
        }
        default:
            return false;
    }
}

Vec2 GamePads::Stick() const {
    if (!haveActive_) return {0, 0};
    auto it = pads_.find(active_);
    if (it == pads_.end()) return {0, 0};
    const Pad& p = it->second;
    // Opposite directions cancel out. Up and right give (1, 1), normalised to about (0.71, 0.71),
    // so a diagonal is no longer than a straight push.
    const Vec2 pad{(p.right ? 1.f : 0.f) - (p.left ? 1.f : 0.f),
                   (p.up ? 1.f : 0.f) - (p.down ? 1.f : 0.f)};
    if (pad.Length() > 0) return pad.Normalized();
    const float length = p.stick.Length();
    if (length <= kRestingDeadZone) return {0, 0};
    // A corner such as (1, 1) is cut back to length 1. Shorter vectors pass unscaled, so the
    // output jumps from 0 to just over 0.15 at the edge of the dead zone.
    return length > 1 ? p.stick / length : p.stick;
}

bool GamePads::Held(PadButton b) const {
    if (!haveActive_) return false;
    auto it = pads_.find(active_);
    return it != pads_.end() && it->second.held[Index(b)];
}

void GamePads::InjectStick(Vec2 stick) {
    pads_[kInjectedId].stick = stick;
    // Takes over even with a stick of (0, 0), unlike a real axis event.
    active_ = kInjectedId;
    haveActive_ = true;
}

void GamePads::InjectButton(PadButton b, bool down) {
    Button(kInjectedId, b, down);
}

void GamePads::Unplug(int32_t id) {
    pads_.erase(id);
    // No other controller takes its place until one reports input, so Stick and Held read as at
    // rest.
    if (haveActive_ && active_ == id) haveActive_ = false;
}

void GamePads::CloseAllDevices() {
    for (auto& [id, c] : Devices())
        SDL_GameControllerClose(c);
    Devices().clear();
}

int32_t GamePads::openCount() {
    return static_cast<int32_t>(Devices().size());
}

}  // namespace engine
