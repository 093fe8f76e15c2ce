// DirectSound 7 as the sound library uses it: the DirectSound object,
// primary and secondary buffers with duplicates, 3-D buffers and the
// listener, position notifications and the property set through which EAX
// reverb parameters are set. Our own mixer (audio_mixer.h) plays the
// buffers; the output goes to one of the devices of audio_device.h.
//
// Only what the library calls is declared. Results are 32-bit HRESULTs
// with DirectSound's values.
#pragma once

#include <cstddef>

#include "platform/host/com.h"
#include "platform/host/handles.h"
#include "platform/host/wave_format.h"

// The failure codes written in hex have the top bit set, so they are negative as signed HRESULTs;
// the cast spells out that conversion from an unsigned literal. In the 0x8878 codes the low 16
// bits hold the number: 0x8878001E is code 30.
inline constexpr HRESULT DS_OK = 0;
inline constexpr HRESULT DSERR_ALLOCATED = static_cast<HRESULT>(0x8878000Au);
inline constexpr HRESULT DSERR_CONTROLUNAVAIL = static_cast<HRESULT>(0x8878001Eu);
// An alias of the general COM code, so both names compare equal and cannot both be case labels in
// one switch.
inline constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
inline constexpr HRESULT DSERR_INVALIDCALL = static_cast<HRESULT>(0x88780032u);
inline constexpr HRESULT DSERR_GENERIC = E_FAIL;
inline constexpr HRESULT DSERR_PRIOLEVELNEEDED = static_cast<HRESULT>(0x88780046u);
inline constexpr HRESULT DSERR_OUTOFMEMORY = E_OUTOFMEMORY;
inline constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064u);
inline constexpr HRESULT DSERR_UNSUPPORTED = E_NOTIMPL;
inline constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078u);
inline constexpr HRESULT DSERR_ALREADYINITIALIZED = static_cast<HRESULT>(0x88780082u);
inline constexpr HRESULT DSERR_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT DSERR_BUFFERLOST = static_cast<HRESULT>(0x88780096u);
inline constexpr HRESULT DSERR_NOINTERFACE = E_NOINTERFACE;

// Levels are plain numbers, not bits: DSSCL_EXCLUSIVE is 3, which does not mean NORMAL and
// PRIORITY together. Compare them whole, never with a mask.
inline constexpr DWORD DSSCL_NORMAL = 1;
inline constexpr DWORD DSSCL_PRIORITY = 2;
inline constexpr DWORD DSSCL_EXCLUSIVE = 3;
inline constexpr DWORD DSSCL_WRITEPRIMARY = 4;

// Single bits, joined with | in dwFlags: a 3-D buffer with volume control has 0x10 | 0x80 = 0x90.
// In DirectSound a control not asked for at creation is refused later with DSERR_CONTROLUNAVAIL.
inline constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x00000001;
inline constexpr DWORD DSBCAPS_STATIC = 0x00000002;
inline constexpr DWORD DSBCAPS_LOCHARDWARE = 0x00000004;
inline constexpr DWORD DSBCAPS_LOCSOFTWARE = 0x00000008;
inline constexpr DWORD DSBCAPS_CTRL3D = 0x00000010;
inline constexpr DWORD DSBCAPS_CTRLFREQUENCY = 0x00000020;
inline constexpr DWORD DSBCAPS_CTRLPAN = 0x00000040;
inline constexpr DWORD DSBCAPS_CTRLVOLUME = 0x00000080;
inline constexpr DWORD DSBCAPS_CTRLPOSITIONNOTIFY = 0x00000100;
inline constexpr DWORD DSBCAPS_GETCURRENTPOSITION2 = 0x00010000;
// Without this flag a 3-D sound in DirectSound merely stops getting quieter at its maximum
// distance and remains audible.
inline constexpr DWORD DSBCAPS_MUTE3DATMAXDISTANCE = 0x00020000;

// Play flags and status flags are separate sets: 1 asks for looping in Play but means playing in
// GetStatus, where looping is 4. A looping buffer that plays reports 1 | 4 = 5.
inline constexpr DWORD DSBPLAY_LOOPING = 0x00000001;
inline constexpr DWORD DSBSTATUS_PLAYING = 0x00000001;
inline constexpr DWORD DSBSTATUS_BUFFERLOST = 0x00000002;
inline constexpr DWORD DSBSTATUS_LOOPING = 0x00000004;
// In DirectSound this flag makes Lock ignore its offset argument, and DSBLOCK_ENTIREBUFFER makes
// it ignore the byte count.
inline constexpr DWORD DSBLOCK_FROMWRITECURSOR = 0x00000001;
inline constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x00000002;

// Hundredths of a decibel of attenuation: -600 is -6 dB, about half the amplitude, and -10000 is
// -100 dB, in effect silence. The maximum is 0, so a buffer can be made quieter but not amplified.
inline constexpr LONG DSBVOLUME_MIN = -10000;
inline constexpr LONG DSBVOLUME_MAX = 0;
// Pan uses the same unit: a negative value attenuates the right channel, a positive one the left,
// and 0 leaves both at full level.
inline constexpr LONG DSBPAN_LEFT = -10000;
inline constexpr LONG DSBPAN_RIGHT = 10000;
// Zero lies below DSBFREQUENCY_MIN but is a valid request for the rate of the buffer's own format,
// so a range check must let it through first.
inline constexpr DWORD DSBFREQUENCY_ORIGINAL = 0;
inline constexpr DWORD DSBFREQUENCY_MIN = 100;
inline constexpr DWORD DSBFREQUENCY_MAX = 100000;
// The largest DWORD, so it can never equal a real offset, which must be below the buffer size.
inline constexpr DWORD DSBPN_OFFSETSTOP = 0xFFFFFFFFu;

inline constexpr DWORD DSSPEAKER_HEADPHONE = 1;
inline constexpr DWORD DSSPEAKER_MONO = 2;
inline constexpr DWORD DSSPEAKER_QUAD = 3;
inline constexpr DWORD DSSPEAKER_STEREO = 4;
inline constexpr DWORD DSSPEAKER_SURROUND = 5;

// With DS3D_DEFERRED new 3-D settings wait until the listener's CommitDeferredSettings, so that
// several changes take effect together; DS3D_IMMEDIATE applies them at once.
inline constexpr DWORD DS3D_IMMEDIATE = 0;
inline constexpr DWORD DS3D_DEFERRED = 1;
inline constexpr DWORD DS3DMODE_NORMAL = 0;
inline constexpr DWORD DS3DMODE_HEADRELATIVE = 1;
inline constexpr DWORD DS3DMODE_DISABLE = 2;

inline constexpr ULONG KSPROPERTY_SUPPORT_GET = 1;
inline constexpr ULONG KSPROPERTY_SUPPORT_SET = 2;

inline constexpr GUID IID_IDirectSound = {0x279AFA83, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
inline constexpr GUID IID_IDirectSound3DListener = {
    0x279AFA84, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
inline constexpr GUID IID_IDirectSoundBuffer = {
    0x279AFA85, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
inline constexpr GUID IID_IDirectSound3DBuffer = {
    0x279AFA86, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
inline constexpr GUID IID_IDirectSoundNotify = {
    0xB0210783, 0x89CD, 0x11D0, {0xAF, 0x08, 0x00, 0xA0, 0xC9, 0x25, 0xCD, 0x16}};
inline constexpr GUID IID_IKsPropertySet = {0x31EFAC30, 0x515C, 0x11D0, {0xA9, 0xAA, 0x00, 0xAA, 0x00, 0x61, 0xBE, 0x93}};

// EAX 1.0 reverb, published identifiers: property 0 of the listener set
// holds all four values, property 1 of the buffer set one buffer's mix.
inline constexpr GUID DSPROPSETID_EAX_ReverbProperties = {
    0x4A4E6FC1, 0xC341, 0x11D1, {0xB7, 0x3A, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// Differs from the listener set by the last digit of the first field alone, C0 against C1, so
// compare whole GUIDs.
inline constexpr GUID DSPROPSETID_EAXBUFFER_ReverbProperties = {
    0x4A4E6FC0, 0xC341, 0x11D1, {0xB7, 0x3A, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// Property ids have meaning only within their set: id 0 is all four reverb values here, but the
// mix alone in the buffer set. Check the set before the id.
inline constexpr ULONG DSPROPERTY_EAX_ALL = 0;
inline constexpr ULONG DSPROPERTY_EAXBUFFER_ALL = 0;  // in EAX 1.0: the mix alone
inline constexpr ULONG DSPROPERTY_EAXBUFFER_REVERBMIX = 1;

// Travels through IKsPropertySet as untyped bytes with a length, so field order and size are a
// binary contract. The assertion catches a changed size, but not two swapped fields.
struct EAX_REVERBPROPERTIES {
    DWORD environment;
    float fVolume;
    float fDecayTime_sec;
    float fDamping;
};
static_assert(sizeof(EAX_REVERBPROPERTIES) == 16);

struct D3DVECTOR {
    float x;
    float y;
    float z;
};

// In DirectSound the caller fills dwSize before GetCaps. The 24 DWORDs make the 96 bytes asserted
// below.
struct DSCAPS {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwMinSecondarySampleRate;
    DWORD dwMaxSecondarySampleRate;
    DWORD dwPrimaryBuffers;
    DWORD dwMaxHwMixingAllBuffers;
    DWORD dwMaxHwMixingStaticBuffers;
    DWORD dwMaxHwMixingStreamingBuffers;
    DWORD dwFreeHwMixingAllBuffers;
    DWORD dwFreeHwMixingStaticBuffers;
    DWORD dwFreeHwMixingStreamingBuffers;
    DWORD dwMaxHw3DAllBuffers;
    DWORD dwMaxHw3DStaticBuffers;
    DWORD dwMaxHw3DStreamingBuffers;
    DWORD dwFreeHw3DAllBuffers;
    DWORD dwFreeHw3DStaticBuffers;
    DWORD dwFreeHw3DStreamingBuffers;
    DWORD dwTotalHwMemBytes;
    DWORD dwFreeHwMemBytes;
    DWORD dwMaxContigFreeHwMemBytes;
    DWORD dwUnlockTransferRateHwBuffers;
    DWORD dwPlayCpuOverheadSwBuffers;
    DWORD dwReserved1;
    DWORD dwReserved2;
};
static_assert(sizeof(DSCAPS) == 96);

struct DSBCAPS {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwUnlockTransferRate;
    DWORD dwPlayCpuOverhead;
};
static_assert(sizeof(DSBCAPS) == 20);

// Its size depends on the pointer, hence no assertion: 16 + 4 + 16 = 36 bytes with 32-bit
// pointers, 16 + 8 + 16 = 40 with 64-bit ones. Set dwSize with sizeof, not a fixed number.
struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    LPWAVEFORMATEX lpwfxFormat;
    GUID guid3DAlgorithm;
};

// Laid out without padding: three vectors of 12 bytes and seven 4-byte fields give 36 + 28 = 64.
struct DS3DBUFFER {
    DWORD dwSize;
    D3DVECTOR vPosition;
    D3DVECTOR vVelocity;
    DWORD dwInsideConeAngle;
    DWORD dwOutsideConeAngle;
    D3DVECTOR vConeOrientation;
    // In hundredths of a decibel like DSBVOLUME_MIN and DSBVOLUME_MAX, applied outside the outer
    // cone angle.
    LONG lConeOutsideVolume;
    float flMinDistance;
    float flMaxDistance;
    DWORD dwMode;
};
static_assert(sizeof(DS3DBUFFER) == 64);

// Also 64 bytes, as DS3DBUFFER is, so dwSize cannot tell the two structures apart.
struct DS3DLISTENER {
    DWORD dwSize;
    D3DVECTOR vPosition;
    D3DVECTOR vVelocity;
    D3DVECTOR vOrientFront;
    D3DVECTOR vOrientTop;
    // Metres per unit of the caller's coordinates: 1.0 for metres, 0.3048 for feet.
    float flDistanceFactor;
    float flRolloffFactor;
    float flDopplerFactor;
};
static_assert(sizeof(DS3DLISTENER) == 64);

struct DSBPOSITIONNOTIFY {
    DWORD dwOffset;
    HANDLE hEventNotify;
};

class IDirectSoundBuffer : public IUnknown {
public:
    virtual HRESULT GetCaps(DSBCAPS* caps) = 0;
    // Data between the play and write cursors is already committed to the output, so new samples
    // belong at or beyond the write cursor.
    virtual HRESULT GetCurrentPosition(DWORD* play, DWORD* write) = 0;
    virtual HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written) = 0;
    virtual HRESULT GetVolume(LONG* volume) = 0;
    virtual HRESULT GetPan(LONG* pan) = 0;
    virtual HRESULT GetFrequency(DWORD* frequency) = 0;
    virtual HRESULT GetStatus(DWORD* status) = 0;
    // The range may wrap round the end, hence two parts. In a 1000-byte buffer, offset 800 with
    // 400 bytes gives 200 bytes at 800 and 200 at the start. Without a wrap the second part is
    // null with length 0.
    virtual HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                         DWORD flags) = 0;
    virtual HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
    virtual HRESULT SetCurrentPosition(DWORD position) = 0;
    // In DirectSound this is for the primary buffer and needs at least DSSCL_PRIORITY; otherwise
    // it returns DSERR_PRIOLEVELNEEDED.
    virtual HRESULT SetFormat(const WAVEFORMATEX* format) = 0;
    virtual HRESULT SetVolume(LONG volume) = 0;
    virtual HRESULT SetPan(LONG pan) = 0;
    virtual HRESULT SetFrequency(DWORD frequency) = 0;
    // Leaves the play cursor where it is, so the next Play resumes there; call
    // SetCurrentPosition(0) to start again from the beginning.
    virtual HRESULT Stop() = 0;
    // Takes the pointers that Lock returned, with the byte counts actually written to each part.
    virtual HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) = 0;
    // Brings back the memory of a lost buffer but not its samples, which must be written again.
    virtual HRESULT Restore() = 0;

protected:
    // Protected, so deleting through an interface pointer does not compile; owners give up their
    // reference with Release. The other interfaces here do the same.
    ~IDirectSoundBuffer() = default;
};

class IDirectSound3DBuffer : public IUnknown {
public:
    virtual HRESULT GetAllParameters(DS3DBUFFER* parameters) = 0;
    virtual HRESULT SetAllParameters(const DS3DBUFFER* parameters, DWORD apply) = 0;

protected:
    ~IDirectSound3DBuffer() = default;
};

// In DirectSound the listener is queried from a primary buffer made with DSBCAPS_CTRL3D, while
// IDirectSound3DBuffer comes from a secondary one.
class IDirectSound3DListener : public IUnknown {
public:
    virtual HRESULT GetAllParameters(DS3DLISTENER* parameters) = 0;
    virtual HRESULT SetAllParameters(const DS3DLISTENER* parameters, DWORD apply) = 0;
    virtual HRESULT CommitDeferredSettings() = 0;

protected:
    ~IDirectSound3DListener() = default;
};

class IDirectSoundNotify : public IUnknown {
public:
    // Offsets below the buffer size, or DSBPN_OFFSETSTOP; an empty list
    // removes them all. Each event is set as the play cursor passes its
    // offset (or when the buffer stops).
    virtual HRESULT SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* positions) = 0;

protected:
    ~IDirectSoundNotify() = default;
};

class IKsPropertySet : public IUnknown {
public:
    virtual HRESULT Get(REFGUID set, ULONG id, void* instance, ULONG instanceLength, void* data, ULONG dataLength,
                        ULONG* returned) = 0;
    virtual HRESULT Set(REFGUID set, ULONG id, void* instance, ULONG instanceLength, void* data, ULONG dataLength) = 0;
    // Fills support with KSPROPERTY_SUPPORT bits; 3 means the property can be both read and set.
    virtual HRESULT QuerySupport(REFGUID set, ULONG id, ULONG* support) = 0;

protected:
    ~IKsPropertySet() = default;
};

class IDirectSound : public IUnknown {
public:
    virtual HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer** buffer,
                                      IUnknown* outer) = 0;
    virtual HRESULT GetCaps(DSCAPS* caps) = 0;
    // A duplicate shares the original's sample memory but has its own position and settings, so
    // writing samples through either one changes both.
    virtual HRESULT DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate) = 0;
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD level) = 0;
    virtual HRESULT GetSpeakerConfig(DWORD* configuration) = 0;

protected:
    ~IDirectSound() = default;
};

using LPDIRECTSOUND = IDirectSound*;
using LPDIRECTSOUNDBUFFER = IDirectSoundBuffer*;
using LPDIRECTSOUND3DBUFFER = IDirectSound3DBuffer*;
using LPDIRECTSOUND3DLISTENER = IDirectSound3DListener*;
using LPDIRECTSOUNDNOTIFY = IDirectSoundNotify*;
using LPKSPROPERTYSET = IKsPropertySet*;

// The device of that GUID (null: the first, primary device). DSERR_NODRIVER
// when there is none or its output cannot be opened.
HRESULT DirectSoundCreate(const GUID* device, IDirectSound** object, IUnknown* outer);

// Calls back once per device, the primary device first with a null GUID,
// until the callback returns FALSE.
using LPDSENUMCALLBACKA = BOOL (*)(GUID* guid, LPCSTR description, LPCSTR module, void* context);
// The null GUID reported for the primary device selects that same device when passed to
// DirectSoundCreate.
HRESULT DirectSoundEnumerateA(LPDSENUMCALLBACKA callback, void* context);
