// CSoundManager: the sound library over DirectSound. One manager owns the
// DirectSound object of one device, its primary buffer and 3-D listener,
// the table of secondary buffers (a buffer's index is its instance number)
// and the settings that plays share. Operations return 1 (or a pointer) on
// success and 0 (or null) on failure, keeping the error code and a
// sub-code for GetLastError and GetLastErrorString.
//
// The manager is used from one thread; each streaming buffer has a
// notification thread that refills it under the streaming lock.
#pragma once

#include <vector>

#include "media/sound/sound_records.h"
#include "platform/host/critical_section.h"

// Its life runs from the constructor through Initialize, GetDevice, Open, use and Close, and the
// part from Open to Close can repeat. Sounds, buffers and streams are addressed by pointer or by
// instance number. Records passed in carry a size field that private checks compare with a fixed
// value before the record is used.
class CSoundManager {
public:
    CSoundManager();
    ~CSoundManager();
    // A copy would hold the same interface pointers and lock, and both destructors would release
    // them.
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // Manager, devices and errors.
    int Initialize(int version, int checkDirectSound);
    // Devices that could not be created during the scan are already gone from this count, so
    // indexes can shift between two scans.
    int GetDeviceNumber() const { return static_cast<int>(devices.size()); }
    // The manager keeps ownership. The pointer holds until the next Initialize or the destructor,
    // and Close does not affect it. An index outside 0 to GetDeviceNumber() - 1 gives null.
    tagCSMDevice* GetDevice(int index);
    int UpdateDeviceCaps(tagCSMDevice* device);
    int GetSpeakerConfig(DWORD* configuration);
    // The device is a record from GetDevice. The window must not be null, because SetPriorityLevel
    // refuses that and Open then fails as a whole.
    int Open(HWND window, tagCSMDevice* device, int mode);
    int Close();
    int SetPriorityLevel(HWND window, int level);
    // Needs the primary buffer, so it works between Open and Close. Open itself applies 22050 Hz,
    // 16 bits and stereo, so another format has to be set again after each Open.
    int SetOutputConfig(int frequency, int bits, int channels);
    // Pan 0, volume 100, frequency 0 and play position 0. DefaultAll applies this, so a custom
    // preset has to be set again after Close.
    int DefaultPreset() { return SetPreset(0, 100, 0, 0); }
    int SetPreset(int pan, int volume, int freq, int playpos);
    int SetVolumeFactor(int factor);
    // Just stores the switch; Close turns it back to 0.
    void InvertLeftRight(int invert) { invertlr = invert; }
    // Null while the manager is closed, also after an Open that failed.
    HWND GetHwnd() const { return hwnd; }
    // Null unless an Initialize with checkDirectSound set has read the version. The pointer refers
    // to dsname, so it must not be kept across another Initialize or past the manager's end.
    const char* GetDSoundVersionStr() const { return dsname.empty() ? nullptr : dsname.c_str(); }
    // Filled in before the version is judged, so after Initialize refuses an old DirectSound a
    // caller can still report which numbers were found.
    const tagCSMDSoundVersion* GetDSoundVersionBin() const { return dsversion.get(); }
    unsigned GetMemoryForSounds() const { return totalsoundmemory; }
    // Returns a reference so that the limit can be assigned: MaxMemoryForSounds() = 4194304 makes
    // it 4 MiB. It starts at 2 MiB and survives Close.
    unsigned& MaxMemoryForSounds() { return maxbytesforsounds; }
    // Counts table slots, empty ones included, so it is an upper bound for instance numbers and
    // not the number of live buffers.
    int GetCSMBufferNumber() const { return static_cast<int>(buffers.size()); }
    // To trace the device scan, set this before Initialize. Close puts it back to 0, so it has to
    // be set again for the next session.
    void SetDebug(int mode) { tracemode = mode; }
    const char* GetVersion();
    // Operations such as Open and Close clear the error when they start, so read it right after
    // the call that failed. 0 means no error is recorded.
    int GetLastError() const { return lasterrorcode; }
    int GetLastErrorSubCode() const { return suberrorcode; }
    // The library's text buffer (one per thread).
    const char* GetErrorString(int code, int subcode);
    const char* GetLastErrorString() { return GetErrorString(lasterrorcode, suberrorcode); }
    // Hundredths of a decibel for a value between min (silence) and max.
    static int LinearToLogVol(int min, int max, int value);
    static int LinearToLogPan(int min, int max, int value) { return LinearToLogVol(min, max, value); }

    // Loaded sounds.
    int LoadSoundUser(const char* name, tagCSMSnd* snd, CSMInfoFn info, CSMReadFn read, CSMCloseFn close, void* user,
                      int flags);
    int LoadSoundUserCompressed(const char* name, tagCSMSnd* snd, CSMInfoCmpFn info, CSMReadFn read, CSMCloseFn close,
                                CSMDecompressFn decompress, void* user, int flags);
    int LoadSound(const char* fileName, tagCSMSnd* snd, int flags);
    // The record itself stays with its owner: Close deletes its play-once records after this call,
    // so this must not delete them.
    int UnloadSound(tagCSMSnd* snd);
    int UnloadSoundDatas(tagCSMSnd* snd);

    // Buffers.
    tagCSMBuffer* CreateBufferFromSound(tagCSMSnd* snd, int request);
    tagCSMBuffer* CreateCSMBuffer(int bytes, int frequency, int bits, int channels, int request);
    int CreateSoundBuffer(tagCSMSnd* snd, tagCSMBuffer* buffer, int request);
    int CreateSoundBufferDesc(DSBUFFERDESC* description, tagCSMBuffer* buffer, int request);
    int ReleaseBuffer(tagCSMBuffer* buffer);
    int GetBufferIndex(const tagCSMBuffer* buffer) const;
    tagCSMBuffer* GetFirstBuffer(int request);
    int IsBufferReady(tagCSMBuffer* buffer);
    int IsBuffer3D(const tagCSMBuffer* buffer) const;
    int FillBufferWithSound(tagCSMBuffer* buffer, tagCSMSnd* snd);
    int FillBufferWithDatas(tagCSMBuffer* buffer, int offset, int bytes, const char* data);
    int GetSoundInfo(tagCSMBuffer* buffer, tagCSMSndInfo* info);
    int GetSoundInfo(int instance, tagCSMSndInfo* info);
    int GetSoundInfo(tagCSMStreamBuffer* stream, tagCSMSndInfo* info);

    // Playing.
    int PlayBuffer(tagCSMBuffer* buffer, int playFlags, int keep);
    int PlaySound(tagCSMSnd* snd, int playFlags);
    int PlaySound(tagCSMSnd* snd, int playFlags, int* instance);
    // -1 until a play has recorded an instance, and again after Close.
    int GetLastSoundInstance() const { return lastsoundinst; }
    int LoadAndPlaySoundOnce(const char* fileName);
    int LoadAndPlaySoundOnceUser(const char* name, CSMInfoFn info, CSMReadFn read, CSMCloseFn close, void* user);

    // Control, on a buffer, on every buffer of a sound, on an instance
    // number and on a stream.
    int StopSound(tagCSMBuffer* buffer);
    int StopSound(tagCSMSnd* snd);
    int StopSound(int instance);
    int StopSound(tagCSMStreamBuffer* stream);
    int PauseSound(tagCSMBuffer* buffer);
    int PauseSound(tagCSMSnd* snd);
    int PauseSound(int instance);
    int PauseSound(tagCSMStreamBuffer* stream);
    int ContinueSound(tagCSMBuffer* buffer);
    int ContinueSound(tagCSMSnd* snd);
    int ContinueSound(int instance);
    int ContinueSound(tagCSMStreamBuffer* stream);
    int IsSoundPlaying(tagCSMBuffer* buffer);
    int IsSoundPlaying(tagCSMSnd* snd);
    int IsSoundPlaying(int instance);
    int IsSoundPlaying(tagCSMStreamBuffer* stream);
    int SetVolume(tagCSMBuffer* buffer, int volume);
    int SetVolume(tagCSMSnd* snd, int volume);
    int SetVolume(int instance, int volume);
    int SetVolume(tagCSMStreamBuffer* stream, int volume);
    int SetPan(tagCSMBuffer* buffer, int pan);
    int SetPan(tagCSMSnd* snd, int pan);
    int SetPan(int instance, int pan);
    int SetPan(tagCSMStreamBuffer* stream, int pan);
    int SetFrequency(tagCSMBuffer* buffer, int hz);
    int SetFrequency(tagCSMSnd* snd, int hz);
    int SetFrequency(int instance, int hz);
    int SetFrequency(tagCSMStreamBuffer* stream, int hz);
    int SetPlayPosition(tagCSMBuffer* buffer, unsigned offset);
    int SetPlayPosition(tagCSMSnd* snd, unsigned offset);
    int SetPlayPosition(int instance, unsigned offset);
    int GetPlayPosition(tagCSMBuffer* buffer, unsigned* position);
    int GetPlayPosition(int instance, unsigned* position);
    int FreeInstance(int instance);
    int FreeAllInstances(int* freed, int* count, int max);

    // Streaming.
    int PlayStreamingUser(const char* name, int flags, tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read,
                          CSMSeekFn seek, CSMCloseFn close, void* user);
    int PlayStreamingUser3D(const char* name, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out,
                            CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user);
    int PlayStreamingUserEx(const tagCSMStreamEx* events, const char* name, int flags, tagCSMStreamBuffer** out,
                            CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user);
    int PlayStreamingUser3DEx(const tagCSMStreamEx* events, const char* name, tagCSM3DInfo* info3d, int flags,
                              tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek,
                              CSMCloseFn close, void* user);
    int PlayStreaming(const char* fileName, int flags, tagCSMStreamBuffer** out);
    int PlayStreaming3D(const char* fileName, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out);
    int PlayStreamingEx(const tagCSMStreamEx* events, const char* fileName, int flags, tagCSMStreamBuffer** out);
    int PlayStreaming3DEx(const tagCSMStreamEx* events, const char* fileName, tagCSM3DInfo* info3d, int flags,
                          tagCSMStreamBuffer** out);
    int UnloadStreaming(tagCSMStreamBuffer* stream);
    int SetStreamingPreset(int cuts, int cutsize);
    // The constructor and Close both end up here through DefaultAll, so a custom streaming preset
    // has to be set again after Close.
    int DefaultStreamingPreset() { return SetStreamingPreset(32, 8192); }
    int GetStreamingSize(tagCSMStreamBuffer* stream, unsigned* size);
    int GetStreamingPosition(tagCSMStreamBuffer* stream, unsigned* position);
    int ChangeStreamingParameters(tagCSMStreamBuffer* stream, const tagCSMChainStream* chain);
    int SetNotifications(tagCSMBuffer* buffer, int count, const tagCSMNotify* notifications);

    // 3-D sound, listener and reverb.
    int SetSystemCoord(int system, void (*converter)(D3DVECTOR*));
    int DefaultListener();
    int SetListenerDistanceFactor(float factor);
    int SetListenerDopplerFactor(float factor);
    int SetListenerRollOffFactor(float factor);
    int SetListenerOrientation(float fx, float fy, float fz, float tx, float ty, float tz);
    int SetListenerOrientation(const D3DVECTOR* front, const D3DVECTOR* top);
    int SetListenerPosition(float x, float y, float z);
    int SetListenerPosition(const D3DVECTOR* position);
    int SetListenerVelocity(float x, float y, float z);
    int SetListenerVelocity(const D3DVECTOR* velocity);
    // Open calls this once it has the listener interface, and a 0 from here makes Open fail and
    // release everything.
    int UpdateListenerInfo();
    int SetListenerPropAll(const EAX_REVERBPROPERTIES* properties);
    int SetListenerPropEnvironment(unsigned long environment);
    int SetListenerPropVolume(float volume);
    int SetListenerPropDecayTime(float seconds);
    int SetListenerPropDamping(float damping);
    int GetEAXSupport() const;
    int SetReverbRatio(tagCSMBuffer* buffer, float ratio);
    int SetReverbRatio(tagCSMSnd* snd, float ratio);
    int SetReverbRatio(int instance, float ratio);
    int Default3DInfo(tagCSM3DInfo* info);
    int Default3DInfo1(tagCSM3DInfo* info);
    int Set3DInfoConeAngle(tagCSM3DInfo* info, unsigned long inside, unsigned long outside);
    int Set3DInfoConeOrientation(tagCSM3DInfo* info, float x, float y, float z);
    int Set3DInfoConeOrientation(tagCSM3DInfo* info, const D3DVECTOR* orientation);
    int Set3DInfoConeOutsideVolume(tagCSM3DInfo* info, long hundredthsOfDecibel);
    int Set3DInfoConeOutsideVolumePercent(tagCSM3DInfo* info, long percent);
    int Set3DInfoMaxDistance(tagCSM3DInfo* info, float distance);
    int Set3DInfoMinDistance(tagCSM3DInfo* info, float distance);
    int Set3DInfoMode(tagCSM3DInfo* info, unsigned long mode);
    int Set3DInfoPosition(tagCSM3DInfo* info, float x, float y, float z);
    int Set3DInfoPosition(tagCSM3DInfo* info, const D3DVECTOR* position);
    int Set3DInfoVelocity(tagCSM3DInfo* info, float x, float y, float z);
    int Set3DInfoVelocity(tagCSM3DInfo* info, const D3DVECTOR* velocity);
    int Update3DInfo(tagCSMBuffer* buffer, const tagCSM3DInfo* info);
    int Update3DInfo(tagCSMSnd* snd, const tagCSM3DInfo* info);
    int Update3DInfo(int instance, const tagCSM3DInfo* info);
    int Update3DInfo(tagCSMStreamBuffer* stream, const tagCSM3DInfo* info);
    int PlaySound3D(tagCSMSnd* snd, const tagCSM3DInfo* info, int playFlags);
    int PlaySound3D(tagCSMSnd* snd, const tagCSM3DInfo* info, int playFlags, int* instance);

    // The interfaces held, for direct access.
    IDirectSound* DirectSound() const { return lpds; }
    // No reference is added, so the caller must not release the interface or use it past Close. It
    // is null in 2-D mode and while closed.
    IDirectSound3DListener* Listener3D() const { return listener.lstnr3d; }

    // Returns once every streaming thread has handled the notifications
    // that the sound played so far reached: a run that plays its sound by
    // hand (a headless one) refills its streams at the same point of the
    // sound however fast those threads run.
    void WaitForNotifications();

private:
    // CSoundManagerAccess can reach the private members, so a change to them has to be checked
    // against it as well.
    friend struct CSoundManagerAccess;

    void DefaultAll();
    void UnInitialize();
    int GetSoundDevices();
    int CreatePrimaryBuffer(int mode);
    void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Keeps just the newest pair. What the sub-code means depends on the code: it can be the
    // HRESULT of a failed call or, for a bad parameter, the position of the argument. A level of 5
    // given to SetPriorityLevel, for example, leaves 2.
    void SetError(int code, int subcode)
    {
        lasterrorcode = code;
        suberrorcode = subcode;
    }
    // Run at the start of an operation so that an old failure is not mistaken for a new one.
    void ClearError() { SetError(0, 0); }
    bool Opened(int errorIfNot = CSM_ERR_NOT_OPENED);
    // Follows the mode given to Open. DefaultAll selects 2-D again, so this is false after Close.
    bool Is3DMode() const { return (openmode & CSM_MODE_3D) != 0; }
    bool Emulated3D() const { return (openmode & CSM_MODE_EMULATED_3D) != 0; }

    // Sounds and buffers.
    // What a source may report: 8 or 16 bits, mono or stereo, 100 to 100,000 Hz.
    static bool GoodFormat(int pcmSize, int frequency, int bits, int channels);
    int LoadSoundDatas(tagCSMSnd* snd);
    void BuildDescription(tagCSMSnd* snd, int pcmSize, int frequency, int bits, int channels);
    void FreeSoundRecord(tagCSMSnd* snd);
    int AddNewBuffer(tagCSMBuffer* record);
    int AddBufferForSound(tagCSMBuffer* buffer, tagCSMSnd* snd);
    int SuppressBufferForSound(tagCSMBuffer* buffer, tagCSMSnd* snd);
    bool MatchesRequest(const tagCSMBuffer& buffer, int request) const;
    tagCSMBuffer* GetReadyBuffer(tagCSMSnd* snd, int request);
    tagCSMBuffer* GetIdleBuffer();
    tagCSMBuffer* FindMatchingBuffer(tagCSMSnd* snd, int request);
    int FillWithDecompSound(tagCSMBuffer* buffer, tagCSMSnd* snd);
    int Attach3D(tagCSMBuffer* buffer, int request);
    int LockAndFill(tagCSMBuffer* buffer, DWORD offset, DWORD bytes, const char* data);
    void DestroyBuffer(int index);
    // A usable buffer record is non-null, has 120 in size and has buf set. The tests run from left
    // to right, so a null pointer is not dereferenced.
    bool GoodBuffer(const tagCSMBuffer* buffer) const { return buffer != nullptr && buffer->size == 120 && buffer->buf; }
    // The size value tells record types apart: 96 for a sound, 84 for a stream, 120 for a buffer
    // and 24 for a device. A sound whose size was not set to 96 is refused even if the rest is
    // filled in.
    static bool GoodSound(const tagCSMSnd* snd) { return snd != nullptr && snd->size == 96; }
    static bool GoodStream(const tagCSMStreamBuffer* stream) { return stream != nullptr && stream->size == 84; }
    // The buffer of an instance that is still there, applying the instance
    // rule (an ended instance is freed and gives -1510); null otherwise.
    tagCSMBuffer* InstanceBuffer(int instance);
    // op receives one buffer and returns non-zero to go on. Before it returns 0 it should have set
    // an error, as the loop adds none of its own.
    template <typename Op>
    int ForEachBuffer(tagCSMSnd* snd, Op op);
    int PlaySound2D(tagCSMSnd* snd, int playFlags);
    int StartPlayOnce(std::unique_ptr<tagCSMSnd> snd);
    // A record deleted here must also leave playonce, because Close runs this first and then
    // deletes everything still in that list.
    void ReapPlayOnceSounds();
    // Static with the manager as an argument, so that it fits a plain function pointer, as do
    // StreamRefill and StreamEnd.
    static void PlayOnceEnded(CSoundManager* manager, tagCSMBuffer* buffer, int percent);

    // Streaming.
    int StartStream(const tagCSMStreamEx* events, const char* name, const tagCSM3DInfo* info3d, bool threeD, int flags,
                    tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close,
                    void* user, void (*freeuser)(void*));
    int PlayWavStream(const tagCSMStreamEx* events, const char* fileName, tagCSM3DInfo* info3d, bool threeD, int flags,
                      tagCSMStreamBuffer** out);
    static DWORD NotificationThread(void* parameter);
    static void StreamRefill(CSoundManager* manager, tagCSMBuffer* buffer, int position);
    static void StreamEnd(CSoundManager* manager, tagCSMBuffer* buffer, int position);
    void EndNotifications(tagCSMBuffer* buffer);
    // Has to come before the buffer is released, as in Close, since a running thread would
    // otherwise go on using it.
    void StopNotificationThread(tagCSMBuffer* buffer);

    // 3-D.
    bool ListenerReady();
    int SetListenerVector(D3DVECTOR& field, const D3DVECTOR* value);
    void Convert(D3DVECTOR& v) const;
    bool Good3DInfo(const tagCSM3DInfo* info);
    void CheckEAXSupport(tagCSMBuffer* buffer);
    int Adjust3DEmulatedSound(tagCSMBuffer* buffer);
    void AdjustAll3DEmulatedSounds();

    // Points at a constant banner, so there is nothing to free. Null until Initialize has run.
    const char* version = nullptr;
    std::string dsname;
    std::unique_ptr<tagCSMDSoundVersion> dsversion;
    // Held by pointer so that null can mean not yet created. Initialize makes it and the
    // destructor deletes it; Close keeps it for the next Open.
    CRITICAL_SECTION* streamingcritical = nullptr;
    HWND hwnd = nullptr;
    // Open sets this to 1 before all its steps are done and returns it to 0 if one of them fails.
    int opened = 0;
    int tracemode = 0;
    int lasterrorcode = 0;
    int suberrorcode = 0;
    unsigned totalsoundmemory = 0;
    int systemcoord = 1;
    void (*coordadapt)(D3DVECTOR*) = nullptr;
    int eaxflags = 7;
    // The constructor overwrites this through DefaultAll, so the starting mode in effect is
    // CSM_MODE_2D.
    int openmode = 2;
    int propmodified = 0;
    int listenermodified = 0;
    int invertlr = 0;
    // DefaultAll leaves this alone, so it keeps its value across Close and Open.
    int volumefactor = 100;
    // Owned from Open to Close. GetSoundDevices also puts each probe object here for a moment, so
    // a non-null value alone does not mean the manager is open.
    IDirectSound* lpds = nullptr;
    IDirectSoundBuffer* primbuff = nullptr;
    tagCSMListener listener{};
    int selecteddevice = 0;
    // Held by unique_ptr so that a record keeps its address while others are added or erased;
    // callers hold plain pointers from GetDevice.
    std::vector<std::unique_ptr<tagCSMDevice>> devices;
    // Slots may be null, and loops have to test for that. Erasing one from the middle would
    // renumber the instances after it, and the numbers kept in each sound's buffs would then lead
    // to the wrong buffers.
    std::vector<std::unique_ptr<tagCSMBuffer>> buffers;
    int lastsoundinst = -1;
    tagCSMPreset preset{};
    tagCSMStreamingPreset streamingpreset{};
    // 2 MiB. DefaultAll does not reset it, unlike totalsoundmemory.
    unsigned maxbytesforsounds = 2097152;
    int softwaremixingneeded = 0;
    // Play-once sounds whose end has been reached, unloaded on the
    // manager's own thread (guarded by the streaming lock).
    std::vector<tagCSMSnd*> endedplayonce;
    // Owning pointers: Close unloads and deletes each record still listed.
    std::vector<tagCSMSnd*> playonce;
};

// Applies op to every buffer of a sound, stopping at the first failure.
template <typename Op>
inline int CSoundManager::ForEachBuffer(tagCSMSnd* snd, Op op)
{
    // Clearing first means that an error found afterwards comes from this run: manager closed, bad
    // sound or a failing op.
    ClearError();
    if (!Opened())
        return 0;
    if (!GoodSound(snd)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    // Walks a copy of the list, so op may add to or remove from snd->buffs without upsetting the
    // loop.
    for (int instance : std::vector<int>(snd->buffs)) {
        // Numbers in the copy can be out of date by the time they are reached. With 3 slots, -1
        // and 3 are skipped, and so is 1 if its slot has been emptied. The range is tested before
        // the slot is read.
        if (instance < 0 || static_cast<std::size_t>(instance) >= buffers.size() || !buffers[instance])
            continue;
        // Buffers handled before the failure keep their change; nothing is rolled back.
        if (!op(buffers[instance].get()))
            return 0;
    }
    // Also reached for a sound without buffers, which counts as success.
    return 1;
}
