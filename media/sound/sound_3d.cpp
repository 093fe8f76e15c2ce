// The listener, 3-D parameters of sounds, 3-D play, emulated 3-D and the
// EAX 1.0 reverb parameters.
#include <algorithm>
#include <cmath>

#include "media/sound/sound_manager.h"

// Selects how caller vectors are turned into DirectSound's axes; the work is done in Convert.
// Vectors already stored in the listener or in an info block are not converted again, so choose
// the system before setting positions.
int CSoundManager::SetSystemCoord(int system, void (*converter)(D3DVECTOR*))
{
    systemcoord = system;
    // The converter is kept for system 4 only; any other system drops a callback left from an
    // earlier call.
    coordadapt = system == 4 ? converter : nullptr;
    return 1;
}

// Changes the vector in place, so it must run exactly once on each caller value. System 2 turns
// (1, 2, 3) into (1, -2, 3); system 4 with no converter, and other systems, leave the vector as it
// is.
void CSoundManager::Convert(D3DVECTOR& v) const
{
    if (systemcoord == 2)
        v.y = -v.y;
    else if (systemcoord == 4 && coordadapt != nullptr)
        coordadapt(&v);
}

// Fills only the stored listener state; nothing reaches DirectSound until UpdateListenerInfo.
int CSoundManager::DefaultListener()
{
    // This size is the mark ListenerReady looks for, so listener setters fail until it has been
    // set.
    listener.size = 88;
    listener.inf = DS3DLISTENER{};
    listener.inf.dwSize = sizeof(DS3DLISTENER);
    listener.inf.vOrientFront = {0, 0, 1};
    listener.inf.vOrientTop = {0, 1, 0};
    listener.inf.flDistanceFactor = 1.0f;
    listener.inf.flRolloffFactor = 1.0f;
    listener.inf.flDopplerFactor = 1.0f;
    listener.eaxprop = {2, 0.417f, 0.4f, 0.666f};
    // Both marks are raised so that the next update sends the defaults even if no setter is
    // called.
    propmodified = 1;
    listenermodified = 1;
    return 1;
}

// Common gate of the listener setters and UpdateListenerInfo. It clears the previous error first,
// so an error found after a failed call belongs to that call.
bool CSoundManager::ListenerReady()
{
    ClearError();
    if (!Opened())
        return false;
    if (!Is3DMode()) {
        SetError(CSM_ERR_NOT_3D, 0);
        return false;
    }
    if (listener.size != 88 || listener.lstnr3d == nullptr) {
        SetError(CSM_ERR_NO_LISTENER, 0);
        return false;
    }
    return true;
}

// Like the other listener setters, this stores the value and raises listenermodified. Several
// changes can thus be gathered and sent by one UpdateListenerInfo call, and none is heard before
// it.
int CSoundManager::SetListenerDistanceFactor(float factor)
{
    if (!ListenerReady())
        return 0;
    listener.inf.flDistanceFactor = factor;
    listenermodified = 1;
    return 1;
}

int CSoundManager::SetListenerDopplerFactor(float factor)
{
    if (!ListenerReady())
        return 0;
    listener.inf.flDopplerFactor = factor;
    listenermodified = 1;
    return 1;
}

int CSoundManager::SetListenerRollOffFactor(float factor)
{
    if (!ListenerReady())
        return 0;
    listener.inf.flRolloffFactor = factor;
    listenermodified = 1;
    return 1;
}

int CSoundManager::SetListenerOrientation(float fx, float fy, float fz, float tx, float ty, float tz)
{
    const D3DVECTOR front{fx, fy, fz}, top{tx, ty, tz};
    return SetListenerOrientation(&front, &top);
}

// Takes both vectors together and checks both before writing, so a null argument leaves the old
// orientation whole. The error detail is the number of the null argument, 1 for front and 2 for
// top.
int CSoundManager::SetListenerOrientation(const D3DVECTOR* front, const D3DVECTOR* top)
{
    if (!ListenerReady())
        return 0;
    if (front == nullptr || top == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, front == nullptr ? 1 : 2);
        return 0;
    }
    listener.inf.vOrientFront = *front;
    listener.inf.vOrientTop = *top;
    // Directions go through the same conversion as positions, so a system 4 converter must be able
    // to handle both.
    Convert(listener.inf.vOrientFront);
    Convert(listener.inf.vOrientTop);
    listenermodified = 1;
    return 1;
}

int CSoundManager::SetListenerPosition(float x, float y, float z)
{
    const D3DVECTOR v{x, y, z};
    return SetListenerPosition(&v);
}

// Shared body of the position and velocity setters. The field is a reference into listener.inf,
// and it is converted after the copy so the caller's vector stays untouched.
int CSoundManager::SetListenerVector(D3DVECTOR& field, const D3DVECTOR* value)
{
    if (!ListenerReady())
        return 0;
    if (value == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    field = *value;
    Convert(field);
    listenermodified = 1;
    return 1;
}

int CSoundManager::SetListenerPosition(const D3DVECTOR* position)
{
    return SetListenerVector(listener.inf.vPosition, position);
}

int CSoundManager::SetListenerVelocity(float x, float y, float z)
{
    const D3DVECTOR v{x, y, z};
    return SetListenerVelocity(&v);
}

int CSoundManager::SetListenerVelocity(const D3DVECTOR* velocity)
{
    return SetListenerVector(listener.inf.vVelocity, velocity);
}

// Pushes pending listener changes to the device, or recomputes volume and pan when 3-D is
// emulated.
int CSoundManager::UpdateListenerInfo()
{
    if (!ListenerReady())
        return 0;
    // Emulation does not consult listenermodified: the buffers are adjusted on every call, and no
    // listener or reverb values are sent to the device.
    if (Emulated3D()) {
        AdjustAll3DEmulatedSounds();
        ClearError();
        return 1;
    }
    if (listenermodified) {
        listener.lstnr3d->SetAllParameters(&listener.inf, DS3D_IMMEDIATE);
        listenermodified = 0;
    }
    // Reverb is sent only when flag 2 is set and flag 1 is clear, the same reading of eaxflags as
    // in GetEAXSupport.
    if (!(eaxflags & 1) && (eaxflags & 2) && propmodified) {
        // With no 3-D buffer yet the mark stays, for the next update.
        tagCSMBuffer* first = GetFirstBuffer(CSM_REQ_3D);
        // EAX listener properties are reached through the property set of a 3-D buffer, so some
        // buffer must lend its interface even though the setting affects the whole listener.
        if (first != nullptr && first->reverb != nullptr) {
            const HRESULT result = first->reverb->Set(DSPROPSETID_EAX_ReverbProperties, DSPROPERTY_EAX_ALL, nullptr, 0,
                                                      &listener.eaxprop, sizeof listener.eaxprop);
            // Returning before the mark is cleared keeps the properties pending, so the next
            // update tries them again.
            if (FAILED(result)) {
                SetError(CSM_ERR_PROPERTY_SET, result);
                return 0;
            }
            propmodified = 0;
        }
    }
    return 1;
}

// The reverb setters need only an opened manager, not 3-D mode or a listener, and do no range
// check. They store the value and raise propmodified for UpdateListenerInfo.
int CSoundManager::SetListenerPropAll(const EAX_REVERBPROPERTIES* properties)
{
    ClearError();
    if (!Opened())
        return 0;
    if (properties == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    listener.eaxprop = *properties;
    propmodified = 1;
    return 1;
}

int CSoundManager::SetListenerPropEnvironment(unsigned long environment)
{
    ClearError();
    if (!Opened())
        return 0;
    listener.eaxprop.environment = static_cast<DWORD>(environment);
    propmodified = 1;
    return 1;
}

int CSoundManager::SetListenerPropVolume(float volume)
{
    ClearError();
    if (!Opened())
        return 0;
    listener.eaxprop.fVolume = volume;
    propmodified = 1;
    return 1;
}

int CSoundManager::SetListenerPropDecayTime(float seconds)
{
    ClearError();
    if (!Opened())
        return 0;
    listener.eaxprop.fDecayTime_sec = seconds;
    propmodified = 1;
    return 1;
}

int CSoundManager::SetListenerPropDamping(float damping)
{
    ClearError();
    if (!Opened())
        return 0;
    listener.eaxprop.fDamping = damping;
    propmodified = 1;
    return 1;
}

// Flag 1 overrides the rest and gives -1. Otherwise the result counts flags 2 and 4, so eaxflags 6
// gives 2, 2 gives 1 and 7 gives -1.
int CSoundManager::GetEAXSupport() const
{
    if (eaxflags & 1)
        return -1;
    return ((eaxflags & 2) ? 1 : 0) + ((eaxflags & 4) ? 1 : 0);
}

// Unlike the listener's reverb properties, the mix is sent to the buffer at once and is not
// remembered for a later update.
int CSoundManager::SetReverbRatio(tagCSMBuffer* buffer, float ratio)
{
    ClearError();
    if (!Opened())
        return 0;
    if (!GoodBuffer(buffer)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    // Lack of buffer reverb is not reported as an error: the call returns 0 with the error still
    // cleared, unlike a bad buffer or a failed Set.
    if (!(eaxflags & 4) || (eaxflags & 1) || buffer->reverb == nullptr)
        return 0;
    const HRESULT result =
        buffer->reverb->Set(DSPROPSETID_EAXBUFFER_ReverbProperties, DSPROPERTY_EAXBUFFER_REVERBMIX, nullptr, 0, &ratio,
                            sizeof ratio);
    if (FAILED(result)) {
        SetError(CSM_ERR_PROPERTY_SET, result);
        return 0;
    }
    return 1;
}

int CSoundManager::SetReverbRatio(tagCSMSnd* snd, float ratio)
{
    return ForEachBuffer(snd, [&](tagCSMBuffer* b) { return SetReverbRatio(b, ratio); });
}

int CSoundManager::SetReverbRatio(int instance, float ratio)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? SetReverbRatio(buffer, ratio) : 0;
}

// Gate of the info setters. The size field must already hold 68, so a block has to go through
// Default3DInfo before any setter accepts it.
bool CSoundManager::Good3DInfo(const tagCSM3DInfo* info)
{
    ClearError();
    if (!Opened())
        return false;
    if (!Is3DMode()) {
        SetError(CSM_ERR_NOT_3D, 0);
        return false;
    }
    if (info == nullptr || info->size != 68) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return false;
    }
    return true;
}

int CSoundManager::Default3DInfo(tagCSM3DInfo* info)
{
    // The size is stamped before the check because Good3DInfo would refuse a fresh block without
    // it. A null pointer is still caught there.
    if (info != nullptr)
        info->size = 68;
    if (!Good3DInfo(info))
        return 0;
    // Zeroing first puts the source at the origin, at rest, with an outside cone volume of 0,
    // which DirectSound takes as no attenuation.
    info->inf = DS3DBUFFER{};
    info->inf.dwSize = sizeof(DS3DBUFFER);
    // Inside and outside angles of 360 degrees make the cone a full sphere, so the source sounds
    // the same in every direction.
    info->inf.dwInsideConeAngle = 360;
    info->inf.dwOutsideConeAngle = 360;
    info->inf.flMinDistance = 1.0f;
    info->inf.flMaxDistance = 1000000000.0f;
    info->inf.dwMode = DS3DMODE_NORMAL;
    return 1;
}

// Starts from Default3DInfo and closes the cone to zero degrees along the x axis. The outside
// volume stays 0, so the cone has no audible effect until that volume is lowered.
int CSoundManager::Default3DInfo1(tagCSM3DInfo* info)
{
    if (!Default3DInfo(info))
        return 0;
    info->inf.dwInsideConeAngle = 0;
    info->inf.dwOutsideConeAngle = 0;
    info->inf.vConeOrientation = {1, 0, 0};
    return 1;
}

// The info setters change only the caller's block. A playing sound follows after the block is
// passed to Update3DInfo.
int CSoundManager::Set3DInfoConeAngle(tagCSM3DInfo* info, unsigned long inside, unsigned long outside)
{
    if (!Good3DInfo(info))
        return 0;
    info->inf.dwInsideConeAngle = static_cast<DWORD>(inside);
    info->inf.dwOutsideConeAngle = static_cast<DWORD>(outside);
    return 1;
}

int CSoundManager::Set3DInfoConeOrientation(tagCSM3DInfo* info, float x, float y, float z)
{
    const D3DVECTOR v{x, y, z};
    return Set3DInfoConeOrientation(info, &v);
}

int CSoundManager::Set3DInfoConeOrientation(tagCSM3DInfo* info, const D3DVECTOR* orientation)
{
    // A null vector returns 0 with no error set, since Good3DInfo has cleared the error and only
    // the return value tells of the failure.
    if (!Good3DInfo(info) || orientation == nullptr)
        return 0;
    info->inf.vConeOrientation = *orientation;
    Convert(info->inf.vConeOrientation);
    return 1;
}

int CSoundManager::Set3DInfoConeOutsideVolume(tagCSM3DInfo* info, long hundredthsOfDecibel)
{
    if (!Good3DInfo(info))
        return 0;
    info->inf.lConeOutsideVolume = static_cast<LONG>(hundredthsOfDecibel);
    return 1;
}

// Clamps the percentage to 0 to 100 before converting it, so 150 acts as 100 and -5 as 0.
int CSoundManager::Set3DInfoConeOutsideVolumePercent(tagCSM3DInfo* info, long percent)
{
    return Set3DInfoConeOutsideVolume(info, LinearToLogVol(0, 100, static_cast<int>(std::clamp(percent, 0L, 100L))));
}

int CSoundManager::Set3DInfoMaxDistance(tagCSM3DInfo* info, float distance)
{
    if (!Good3DInfo(info))
        return 0;
    info->inf.flMaxDistance = distance;
    return 1;
}

int CSoundManager::Set3DInfoMinDistance(tagCSM3DInfo* info, float distance)
{
    if (!Good3DInfo(info))
        return 0;
    info->inf.flMinDistance = distance;
    return 1;
}

int CSoundManager::Set3DInfoMode(tagCSM3DInfo* info, unsigned long mode)
{
    if (!Good3DInfo(info))
        return 0;
    info->inf.dwMode = static_cast<DWORD>(mode);
    return 1;
}

int CSoundManager::Set3DInfoPosition(tagCSM3DInfo* info, float x, float y, float z)
{
    const D3DVECTOR v{x, y, z};
    return Set3DInfoPosition(info, &v);
}

int CSoundManager::Set3DInfoPosition(tagCSM3DInfo* info, const D3DVECTOR* position)
{
    if (!Good3DInfo(info) || position == nullptr)
        return 0;
    info->inf.vPosition = *position;
    Convert(info->inf.vPosition);
    return 1;
}

int CSoundManager::Set3DInfoVelocity(tagCSM3DInfo* info, float x, float y, float z)
{
    const D3DVECTOR v{x, y, z};
    return Set3DInfoVelocity(info, &v);
}

int CSoundManager::Set3DInfoVelocity(tagCSM3DInfo* info, const D3DVECTOR* velocity)
{
    if (!Good3DInfo(info) || velocity == nullptr)
        return 0;
    info->inf.vVelocity = *velocity;
    Convert(info->inf.vVelocity);
    return 1;
}

// Applies an info block to one buffer at once, by real 3-D parameters or by emulation.
int CSoundManager::Update3DInfo(tagCSMBuffer* buffer, const tagCSM3DInfo* info)
{
    ClearError();
    if (!Opened())
        return 0;
    if (!GoodBuffer(buffer)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (info == nullptr || info->size != 68) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    if (Emulated3D()) {
        // The block is copied into the buffer because AdjustAll3DEmulatedSounds needs the source
        // position and distances again whenever the listener moves.
        buffer->info3d = *info;
        return Adjust3DEmulatedSound(buffer);
    }
    // A buffer made without a 3-D interface is reported as a bad first argument.
    if (buffer->buf3d == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    const HRESULT result = buffer->buf3d->SetAllParameters(&info->inf, DS3D_IMMEDIATE);
    if (FAILED(result)) {
        SetError(CSM_ERR_3D_INTERFACE, result);
        return 0;
    }
    return 1;
}

int CSoundManager::Update3DInfo(tagCSMSnd* snd, const tagCSM3DInfo* info)
{
    // Buffers of the sound that are not 3-D yield 0 without calling the update, so they raise no
    // error of their own.
    return ForEachBuffer(snd, [&](tagCSMBuffer* b) { return IsBuffer3D(b) ? Update3DInfo(b, info) : 0; });
}

int CSoundManager::Update3DInfo(int instance, const tagCSM3DInfo* info)
{
    ClearError();
    // An existing instance that is not 3-D returns 0 quietly. Bad indexes and empty slots fall
    // through to InstanceBuffer instead.
    if (instance >= 0 && instance < GetCSMBufferNumber() && buffers[static_cast<std::size_t>(instance)] &&
        !IsBuffer3D(buffers[static_cast<std::size_t>(instance)].get()))
        return 0;
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? Update3DInfo(buffer, info) : 0;
}

int CSoundManager::Update3DInfo(tagCSMStreamBuffer* stream, const tagCSM3DInfo* info)
{
    ClearError();
    if (!GoodStream(stream)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    // A stream that owns a sound is updated through that sound's buffers, otherwise through its
    // single buffer.
    if (stream->snd)
        return Update3DInfo(stream->snd.get(), info);
    return Update3DInfo(stream->csmb, info);
}

// Creates a buffer for the sound, places it, brings the listener up to date and only then starts
// it, so the first samples are already heard from the right place.
int CSoundManager::PlaySound3D(tagCSMSnd* snd, const tagCSM3DInfo* info, int playFlags)
{
    // Reaping comes before ClearError so that an error it might leave is not taken for one of this
    // call.
    ReapPlayOnceSounds();
    ClearError();
    if (!Opened())
        return 0;
    if (!GoodSound(snd) || info == nullptr || info->size != 68) {
        SetError(CSM_ERR_BAD_PARAMETER, GoodSound(snd) ? 2 : 1);
        return 0;
    }
    if (!Is3DMode()) {
        SetError(CSM_ERR_NOT_3D, 0);
        return 0;
    }
    Trace("Playing 3D sound %s", snd->name.c_str());
    const bool emulated = Emulated3D();
    // Emulation asks for a plain 2-D buffer, since its volume and pan are computed here rather
    // than by DirectSound.
    tagCSMBuffer* buffer = CreateBufferFromSound(snd, emulated ? CSM_REQ_2D | CSM_REQ_EMULATED : CSM_REQ_3D);
    if (buffer == nullptr || !Update3DInfo(buffer, info))
        return 0;
    // The result is ignored on purpose of control flow: a failed listener or reverb update does
    // not stop the sound from playing.
    UpdateListenerInfo();
    if (!PlayBuffer(buffer, playFlags, emulated ? 3 : 0))
        return 0;
    // Recorded only after a successful start; the overload with an instance argument reads it back
    // from here.
    lastsoundinst = GetBufferIndex(buffer);
    Trace("Playing DS 3D sound buffer at %p. Sound instance=%d", static_cast<void*>(buffer), lastsoundinst);
    return 1;
}

// Plays with CSM_PLAY_HOLD added and returns the instance number. The output is set to 0 before
// the attempt, so a failed play leaves 0 there.
int CSoundManager::PlaySound3D(tagCSMSnd* snd, const tagCSM3DInfo* info, int playFlags, int* instance)
{
    ClearError();
    if (instance == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 4);
        return 0;
    }
    *instance = 0;
    if (!PlaySound3D(snd, info, playFlags | CSM_PLAY_HOLD))
        return 0;
    *instance = lastsoundinst;
    return 1;
}

// Emulated 3-D: the volume falls with the inverse of the distance between
// the minimum and maximum distances, and the pan follows the source's side
// of the listener's horizontal front.
int CSoundManager::Adjust3DEmulatedSound(tagCSMBuffer* buffer)
{
    // For example, with the listener at the origin facing +z, a source at (3, 0, 4) and distances
    // 1 and 1000, the distance is 5, the side 3, the volume 20 and the pan 60.
    const D3DVECTOR& l = listener.inf.vPosition;
    const D3DVECTOR& s = buffer->info3d.inf.vPosition;
    const float dx = s.x - l.x, dy = s.y - l.y, dz = s.z - l.z;
    float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    float fx = listener.inf.vOrientFront.x;
    const float fz = listener.inf.vOrientFront.z;
    // A front pointing straight up or down has no horizontal part, so +x is used instead; without
    // it h would be 0 and the divisions below would fail.
    if (fx == 0 && fz == 0)
        fx = 1;
    const float h = std::sqrt(fx * fx + fz * fz);
    // Projects the offset on the listener's horizontal right: facing +z this is simply dx, so
    // positive means right.
    const float side = (fz * dx - fx * dz) / h;
    // A source exactly at the listener gets a tiny distance to avoid dividing by zero; its side is
    // 0, so the pan stays centred.
    if (dist == 0)
        dist = 0.00005f;
    // Positive when the source lies behind the horizontal front. Its size does not matter below,
    // only its sign.
    const float behind = -(fx * dx + fz * dz) / (h * dist);
    const float m = buffer->info3d.inf.flMinDistance;
    const float M = buffer->info3d.inf.flMaxDistance;
    // With distances 1 and 10, a source at 0.5 gets 100, at 4 gets 25, and from 10 outwards stays
    // at 10 rather than fading to silence. A maximum of 0 gives 0 beyond the minimum distance.
    float volume = dist < m ? 100.0f : dist < M ? m * 100.0f / dist : M != 0 ? m * 100.0f / M : 0.0f;
    const float pan = 100.0f * side / dist;
    // Pan cannot tell front from back, so a source behind is made slightly quieter: at (3, 0, -4)
    // the 20 of the example above becomes 19.
    if (behind > 0)
        volume *= 0.95f;
    const int v = static_cast<int>(std::clamp(volume, 0.0f, 100.0f));
    const int p = static_cast<int>(std::clamp(pan, -100.0f, 100.0f));
    // The pan is set only if setting the volume succeeded, and the result is nonzero only when
    // both did.
    return SetVolume(buffer, v) && SetPan(buffer, p);
}

void CSoundManager::AdjustAll3DEmulatedSounds()
{
    // Slots may be empty, and ordinary 2-D buffers share the table, so only live buffers flagged
    // as emulated are touched. One failing buffer does not stop the rest.
    for (auto& b : buffers)
        if (b && b->buf != nullptr && (b->flags & CSM_BUF_EMULATED))
            Adjust3DEmulatedSound(b.get());
}
