/*
 * Exposes CSoundManager as free functions, so a program can drive it through an opaque void*
 * handle. The handle comes from CSM_CreateSoundManager, goes first into the other calls and ends
 * with CSM_KillSoundManager. Nearly all functions just cast it back and forward their arguments to
 * one method, so state and errors live in the manager. The name prefix tells what a call acts on,
 * such as a buffer, a stream, an instance number, a loaded sound, the listener or a 3D
 * description. The CSMLL functions hand out DirectSound interfaces, and four of them read the
 * buffer and ignore the manager.
 */
#include "media/sound/sound_flat.h"

#include <new>

// A manager, or null when memory runs out.
void* CSM_CreateSoundManager() { return new (std::nothrow) CSoundManager; }

// Closes an open manager and frees it; nothing for null.
void CSM_KillSoundManager(void* manager) { delete static_cast<CSoundManager*>(manager); }

// Open before loading sounds from files: LoadSound tests Opened() first and returns 0 when that
// fails. Loading through the caller's callbacks makes no such test.
int CSM_Open(void* manager, HWND window, tagCSMDevice* device, int mode)
{
    // The cast from void* checks nothing at run time, so the handle must be the very pointer
    // CSM_CreateSoundManager returned, not null and not yet killed. The same holds for each
    // function below that casts it.
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Open(window, device, mode);
}

HWND CSM_GetHwnd(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetHwnd();
}

// Closing leaves the manager object allocated. The handle still has to go to CSM_KillSoundManager
// to be freed.
int CSM_Close(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Close();
}

void CSM_SetDebug(void* manager, int mode)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    m->SetDebug(mode);
}

// No copy is made here; the caller gets the very pointer the method returned.
const char* CSM_GetVersion(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetVersion();
}

// Read the error straight after the call that failed. LoadSound, LoadSoundUser and UnloadSound,
// among others, begin with ClearError, so a later call wipes the earlier result.
int CSM_GetLastError(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetLastError();
}

// Works on the code and subcode given, not on the manager's last error. The subcode refines the
// code: with CSM_ERR_BAD_PARAMETER the loaders set it to the position of the first bad argument,
// not counting the handle, so a null snd gives 2.
const char* CSM_GetErrorString(void* manager, int code, int subcode)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetErrorString(code, subcode);
}

const char* CSM_GetLastErrorString(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetLastErrorString();
}

// Fixes the check argument at 0, so CSM_Initialize(m, v) does the same as CSM_InitializeCheckDS(m,
// v, 0).
int CSM_Initialize(void* manager, int version)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Initialize(version, 0);
}

// Among these functions, the one that lets the caller choose the check argument. A change to
// Initialize's signature has to be carried into both this and CSM_Initialize.
int CSM_InitializeCheckDS(void* manager, int version, int check)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Initialize(version, check);
}

int CSM_GetSpeakerConfig(void* manager, DWORD* configuration)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetSpeakerConfig(configuration);
}

// The window is the caller's to supply again; the one given to CSM_Open is not looked up here.
int CSM_SetPriorityLevel(void* manager, HWND window, int level)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPriorityLevel(window, level);
}

// Three plain ints in the order frequency, bits, channels. The compiler can't catch a swap, so
// keep this order in step with the method.
int CSM_SetOutputConfig(void* manager, int frequency, int bits, int channels)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetOutputConfig(frequency, bits, channels);
}

// The converter is a bare function pointer with no user argument. A lambda passed here must
// capture nothing, and any context it needs has to come from elsewhere, such as a global.
int CSM_SetSystemCoord(void* manager, int system, void (*converter)(D3DVECTOR*))
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetSystemCoord(system, converter);
}

void CSM_InvertLeftRight(void* manager, int invert)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    m->InvertLeftRight(invert);
}

int CSM_GetEAXSupport(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetEAXSupport();
}

int CSM_DefaultPreset(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->DefaultPreset();
}

// Pan comes before volume here, and all four values are ints, so a call with the two exchanged
// still compiles.
int CSM_SetPreset(void* manager, int pan, int volume, int freq, int playpos)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPreset(pan, volume, freq, playpos);
}

int CSM_GetDeviceNumber(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetDeviceNumber();
}

// The index goes through untested; whatever range applies is up to GetDevice, as is the result for
// an index outside it.
tagCSMDevice* CSM_GetDevice(void* manager, int index)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetDevice(index);
}

int CSM_UpdateDeviceCaps(void* manager, tagCSMDevice* device)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->UpdateDeviceCaps(device);
}

// Plays one given buffer. To play a loaded sound, use CSMSND_PlaySound or CSMINST_PlaySound, which
// take the sound record instead.
int CSMBUF_PlayBuffer(void* manager, tagCSMBuffer* buffer, int flags, int keep)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayBuffer(buffer, flags, keep);
}

// The manager overloads IsSoundPlaying for buffers, streams, instance numbers and sounds, and the
// static type of the second argument picks one. Separate flat names keep the choice explicit: even
// a null buffer passed here still selects the buffer overload.
int CSMBUF_IsSoundPlaying(void* manager, tagCSMBuffer* buffer)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->IsSoundPlaying(buffer);
}

int CSMBUF_SetReverbRatio(void* manager, tagCSMBuffer* buffer, float ratio)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetReverbRatio(buffer, ratio);
}

// The pointer carries no length, so count must not exceed the number of entries in the array.
// Nothing here compares the two.
int CSMBUF_SetNotifications(void* manager, tagCSMBuffer* buffer, int count, const tagCSMNotify* notifications)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetNotifications(buffer, count, notifications);
}

int CSMBUF_IsBufferReady(void* manager, tagCSMBuffer* buffer)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->IsBufferReady(buffer);
}

int CSMBUF_IsBuffer3D(void* manager, tagCSMBuffer* buffer)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->IsBuffer3D(buffer);
}

int CSMBUF_StopSound(void* manager, tagCSMBuffer* buffer)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->StopSound(buffer);
}

int CSMBUF_PauseSound(void* manager, tagCSMBuffer* buffer)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PauseSound(buffer);
}

int CSMBUF_ContinueSound(void* manager, tagCSMBuffer* buffer)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->ContinueSound(buffer);
}

int CSMBUF_SetVolume(void* manager, tagCSMBuffer* buffer, int volume)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetVolume(buffer, volume);
}

int CSMBUF_SetPan(void* manager, tagCSMBuffer* buffer, int pan)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPan(buffer, pan);
}

// The rate is a signed int in hertz by its name, and it is passed on without a range test here.
int CSMBUF_SetFrequency(void* manager, tagCSMBuffer* buffer, int hz)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetFrequency(buffer, hz);
}

// The offset is unsigned, so a negative int converts silently: with a 32-bit unsigned, -1 arrives
// as 4294967295.
int CSMBUF_SetPlayPosition(void* manager, tagCSMBuffer* buffer, unsigned offset)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPlayPosition(buffer, offset);
}

// Two results come back: the position through the pointer and the method's status as the return
// value. Look at the status before using the position.
int CSMBUF_GetPlayPosition(void* manager, tagCSMBuffer* buffer, unsigned* position)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetPlayPosition(buffer, position);
}

int CSMBUF_Update3DInfo(void* manager, tagCSMBuffer* buffer, const tagCSM3DInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Update3DInfo(buffer, info);
}

// Returns the buffer pointer itself rather than a status. The byte count comes first and the
// format follows in the same order as in CSM_SetOutputConfig, all as ints, so check the order at
// each call.
tagCSMBuffer* CSMBUF_CreateCSMBuffer(void* manager, int bytes, int frequency, int bits, int channels, int request)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->CreateCSMBuffer(bytes, frequency, bits, channels, request);
}

// The data is addressed by pointer and length, not as a string, so zero bytes inside it don't end
// it. The caller must have at least the stated number of bytes readable at data.
int CSMBUF_FillBufferWithDatas(void* manager, tagCSMBuffer* buffer, int offset, int bytes, const char* data)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->FillBufferWithDatas(buffer, offset, bytes, data);
}

// Here the description comes before the buffer, unlike the other CSMBUF calls, where the buffer
// directly follows the handle.
int CSMBUF_CreateSoundBufferDesc(void* manager, DSBUFFERDESC* description, tagCSMBuffer* buffer, int request)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->CreateSoundBufferDesc(description, buffer, request);
}

int CSMBUF_GetSoundInfo(void* manager, tagCSMBuffer* buffer, tagCSMSndInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetSoundInfo(buffer, info);
}

int CSMSTRM_DefaultStreamingPreset(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->DefaultStreamingPreset();
}

// Both values are ints, with cuts first and cutsize second; swapping them compiles without
// complaint.
int CSMSTRM_SetStreamingPreset(void* manager, int cuts, int cutsize)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetStreamingPreset(cuts, cutsize);
}

// The stream comes back through out, while the return value is the method's status. Keep the
// returned pointer, since the other CSMSTRM calls that act on a stream take it to tell which one
// is meant.
int CSMSTRM_PlayStreaming(void* manager, const char* file, int flags, tagCSMStreamBuffer** out)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreaming(file, flags, out);
}

// Streams from the caller's callbacks instead of a named file. Unlike CSMSND_LoadSoundUser, it
// also takes a seek callback, placed between read and close. The user pointer is handed on
// untouched.
int CSMSTRM_PlayStreamingUser(void* manager, const char* name, int flags, tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreamingUser(name, flags, out, info, read, seek, close, user);
}

// Takes the stream pointer by value, so the caller's own variable keeps its old value after the
// call. Clear it there if it might be used again.
int CSMSTRM_UnloadStreaming(void* manager, tagCSMStreamBuffer* stream)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->UnloadStreaming(stream);
}

int CSMSTRM_IsSoundPlaying(void* manager, tagCSMStreamBuffer* stream)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->IsSoundPlaying(stream);
}

int CSMSTRM_StopSound(void* manager, tagCSMStreamBuffer* stream)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->StopSound(stream);
}

int CSMSTRM_PauseSound(void* manager, tagCSMStreamBuffer* stream)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PauseSound(stream);
}

int CSMSTRM_ContinueSound(void* manager, tagCSMStreamBuffer* stream)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->ContinueSound(stream);
}

int CSMSTRM_SetFrequency(void* manager, tagCSMStreamBuffer* stream, int hz)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetFrequency(stream, hz);
}

int CSMSTRM_SetVolume(void* manager, tagCSMStreamBuffer* stream, int volume)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetVolume(stream, volume);
}

int CSMSTRM_SetPan(void* manager, tagCSMStreamBuffer* stream, int pan)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPan(stream, pan);
}

// The size is written through an unsigned pointer, the same type CSMSTRM_GetStreamingPosition
// uses, so the two can be compared directly.
int CSMSTRM_GetStreamingSize(void* manager, tagCSMStreamBuffer* stream, unsigned* size)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetStreamingSize(stream, size);
}

int CSMSTRM_GetStreamingPosition(void* manager, tagCSMStreamBuffer* stream, unsigned* position)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetStreamingPosition(stream, position);
}

int CSMSTRM_GetSoundInfo(void* manager, tagCSMStreamBuffer* stream, tagCSMSndInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetSoundInfo(stream, info);
}

// The description is const here, whereas the 3D play calls below take it as non-const. Only this
// call promises in its signature to leave the block unmodified.
int CSMSTRM_Update3DInfo(void* manager, tagCSMStreamBuffer* stream, const tagCSM3DInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Update3DInfo(stream, info);
}

// The fullest of the streaming calls. Relative to CSMSTRM_PlayStreamingUser, Ex puts an events
// pointer before the name and 3D puts a description after it; the rest of the order is unchanged.
int CSMSTRM_PlayStreamingUser3DEx(void* manager, const tagCSMStreamEx* events, const char* name, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreamingUser3DEx(events, name, info3d, flags, out, info, read, seek, close, user);
}

// Has events but no 3D description, so flags directly follows the name.
int CSMSTRM_PlayStreamingUserEx(void* manager, const tagCSMStreamEx* events, const char* name, int flags, tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreamingUserEx(events, name, flags, out, info, read, seek, close, user);
}

// Has a 3D description but no events, so the name directly follows the handle.
int CSMSTRM_PlayStreamingUser3D(void* manager, const char* name, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreamingUser3D(name, info3d, flags, out, info, read, seek, close, user);
}

// The file counterpart of CSMSTRM_PlayStreamingUserEx: same events and flags, with a file name in
// place of the four callbacks and user pointer.
int CSMSTRM_PlayStreamingEx(void* manager, const tagCSMStreamEx* events, const char* file, int flags, tagCSMStreamBuffer** out)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreamingEx(events, file, flags, out);
}

// The events pointer and file name come before the 3D description, matching the order in the
// callback version.
int CSMSTRM_PlayStreaming3DEx(void* manager, const tagCSMStreamEx* events, const char* file, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreaming3DEx(events, file, info3d, flags, out);
}

int CSMSTRM_PlayStreaming3D(void* manager, const char* file, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlayStreaming3D(file, info3d, flags, out);
}

// Acts on a stream that already exists and returns a status only. There is no out argument, so the
// caller goes on using the same stream pointer.
int CSMSTRM_ChangeStreamingParameters(void* manager, tagCSMStreamBuffer* stream, const tagCSMChainStream* chain)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->ChangeStreamingParameters(stream, chain);
}

// From here to CSMINST_FreeAllInstanceS, a sound is named by an int. That type picks the manager's
// instance overloads, so changing it to a pointer would select another overload or fail to
// compile.
int CSMINST_SetReverbRatio(void* manager, int instance, float ratio)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetReverbRatio(instance, ratio);
}

int CSMINST_StopSound(void* manager, int instance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->StopSound(instance);
}

int CSMINST_PauseSound(void* manager, int instance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PauseSound(instance);
}

int CSMINST_ContinueSound(void* manager, int instance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->ContinueSound(instance);
}

int CSMINST_IsSoundPlaying(void* manager, int instance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->IsSoundPlaying(instance);
}

int CSMINST_SetVolume(void* manager, int instance, int volume)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetVolume(instance, volume);
}

int CSMINST_SetPan(void* manager, int instance, int pan)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPan(instance, pan);
}

int CSMINST_SetFrequency(void* manager, int instance, int hz)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetFrequency(instance, hz);
}

int CSMINST_SetPlayPosition(void* manager, int instance, unsigned offset)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPlayPosition(instance, offset);
}

int CSMINST_GetPlayPosition(void* manager, int instance, unsigned* position)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetPlayPosition(instance, position);
}

// The third argument selects the overload of PlaySound that reports an instance number. That
// number is what the other CSMINST calls take.
int CSMINST_PlaySound(void* manager, tagCSMSnd* snd, int flags, int* instance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlaySound(snd, flags, instance);
}

// As with CSMINST_PlaySound, the instance number comes back through the last pointer. The 3D
// description sits between the sound and the flags.
int CSMINST_PlaySound3D(void* manager, tagCSMSnd* snd, const tagCSM3DInfo* info, int flags, int* instance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlaySound3D(snd, info, flags, instance);
}

int CSMINST_Update3DInfo(void* manager, int instance, const tagCSM3DInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Update3DInfo(instance, info);
}

int CSMINST_GetSoundInfo(void* manager, int instance, tagCSMSndInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetSoundInfo(instance, info);
}

// Takes one instance number, not a sound. The sound record itself is given up through
// CSMSND_UnloadSound.
int CSMINST_FreeInstance(void* manager, int instance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->FreeInstance(instance);
}

// The exported name ends in a capital S, while the method it calls is FreeAllInstances. Callers
// depend on the exact spelling, so keep it. The array, count and limit go through without being
// checked against each other.
int CSMINST_FreeAllInstanceS(void* manager, int* freed, int* count, int max)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->FreeAllInstances(freed, count, max);
}

int CSMSND_SetReverbRatio(void* manager, tagCSMSnd* snd, float ratio)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetReverbRatio(snd, ratio);
}

// The info callback has its own type because it reports two sizes, the decoded one and the
// compressed one. The order is info, read, close, decompress, then user.
int CSMSND_LoadSoundUserCompressed(void* manager, const char* name, tagCSMSnd* snd, CSMInfoCmpFn info, CSMReadFn read, CSMCloseFn close, CSMDecompressFn decompress, void* user, int flags)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->LoadSoundUserCompressed(name, snd, info, read, close, decompress, user, flags);
}

// Loading needs no seek callback: the samples are asked for in one read of the full size. It
// returns 1 on success and 0 on failure.
int CSMSND_LoadSoundUser(void* manager, const char* name, tagCSMSnd* snd, CSMInfoFn info, CSMReadFn read, CSMCloseFn close, void* user, int flags)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->LoadSoundUser(name, snd, info, read, close, user, flags);
}

// The sound record belongs to the caller and is filled in place. It must stay at the same address
// while buffers made from it exist, since unloading finds them by comparing that address.
int CSMSND_LoadSound(void* manager, const char* file, tagCSMSnd* snd, int flags)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->LoadSound(file, snd, flags);
}

// Without an instance pointer this picks the shorter PlaySound overload and returns just the
// status. Use CSMINST_PlaySound when the instance number is wanted from the same call.
int CSMSND_PlaySound(void* manager, tagCSMSnd* snd, int flags)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlaySound(snd, flags);
}

int CSMSND_PlaySound3D(void* manager, tagCSMSnd* snd, const tagCSM3DInfo* info, int flags)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PlaySound3D(snd, info, flags);
}

// Names the sound record, where CSMINST_StopSound names a single instance by number.
int CSMSND_StopSound(void* manager, tagCSMSnd* snd)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->StopSound(snd);
}

int CSMSND_PauseSound(void* manager, tagCSMSnd* snd)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->PauseSound(snd);
}

int CSMSND_ContinueSound(void* manager, tagCSMSnd* snd)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->ContinueSound(snd);
}

int CSMSND_IsSoundPlaying(void* manager, tagCSMSnd* snd)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->IsSoundPlaying(snd);
}

int CSMSND_SetVolume(void* manager, tagCSMSnd* snd, int volume)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetVolume(snd, volume);
}

int CSMSND_SetPan(void* manager, tagCSMSnd* snd, int pan)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPan(snd, pan);
}

int CSMSND_SetFrequency(void* manager, tagCSMSnd* snd, int hz)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetFrequency(snd, hz);
}

int CSMSND_SetPlayPosition(void* manager, tagCSMSnd* snd, unsigned offset)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetPlayPosition(snd, offset);
}

// Pass the same record address that was loaded. Buffers tied to it are destroyed along with the
// sample data, so unload before the record's own storage goes away.
int CSMSND_UnloadSound(void* manager, tagCSMSnd* snd)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->UnloadSound(snd);
}

// Takes no sound argument, so the answer depends on the manager's state at the time of the call.
// Ask before starting another sound.
int CSMSND_GetLastSoundInstance(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->GetLastSoundInstance();
}

int CSMSND_Update3DInfo(void* manager, tagCSMSnd* snd, const tagCSM3DInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Update3DInfo(snd, info);
}

// Returns a pointer, not a status. The result can go to the CSMBUF calls and to the CSMLL
// interface getters.
tagCSMBuffer* CSMSND_CreateBufferFromSound(void* manager, tagCSMSnd* snd, int request)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->CreateBufferFromSound(snd, request);
}

// The caller supplies no sound record, so this call leaves nothing to hand to CSMSND_UnloadSound.
int CSMSND_LoadAndPlaySoundOnce(void* manager, const char* file)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->LoadAndPlaySoundOnce(file);
}

// Like CSMSND_LoadAndPlaySoundOnce but reading through callbacks. There is no flags argument here,
// unlike in CSMSND_LoadSoundUser.
int CSMSND_LoadAndPlaySoundOnceUser(void* manager, const char* name, CSMInfoFn info, CSMReadFn read, CSMCloseFn close, void* user)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->LoadAndPlaySoundOnceUser(name, info, read, close, user);
}

int CSMLSTNR_SetListenerPropEnvironment(void* manager, unsigned long environment)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerPropEnvironment(environment);
}

int CSMLSTNR_SetListenerPropVolume(void* manager, float volume)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerPropVolume(volume);
}

int CSMLSTNR_SetListenerPropDecayTime(void* manager, float seconds)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerPropDecayTime(seconds);
}

int CSMLSTNR_SetListenerPropDamping(void* manager, float damping)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerPropDamping(damping);
}

// Takes the whole EAX property block by const pointer, where the four calls above each take one
// value.
int CSMLSTNR_SetListenerPropAll(void* manager, const EAX_REVERBPROPERTIES* properties)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerPropAll(properties);
}

int CSMLSTNR_DefaultListener(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->DefaultListener();
}

int CSMLSTNR_SetListenerDistanceFactor(void* manager, float factor)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerDistanceFactor(factor);
}

int CSMLSTNR_SetListenerDopplerFactor(void* manager, float factor)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerDopplerFactor(factor);
}

int CSMLSTNR_SetListenerRollOffFactor(void* manager, float factor)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerRollOffFactor(factor);
}

// Six floats, the f triple before the t triple. Exchanging the triples would compile and silently
// turn the listener another way.
int CSMLSTNR_SetListenerOrientation(void* manager, float fx, float fy, float fz, float tx, float ty, float tz)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerOrientation(fx, fy, fz, tx, ty, tz);
}

int CSMLSTNR_SetListenerPosition(void* manager, float x, float y, float z)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerPosition(x, y, z);
}

int CSMLSTNR_SetListenerVelocity(void* manager, float x, float y, float z)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->SetListenerVelocity(x, y, z);
}

int CSMLSTNR_UpdateListenerInfo(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->UpdateListenerInfo();
}

// The CSMS3D calls take a description block and no sound. To apply a prepared block, hand it to an
// Update3DInfo call or to one of the 3D play calls.
int CSMS3D_Default3DInfo(void* manager, tagCSM3DInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Default3DInfo(info);
}

// The inside angle comes first. Both are unsigned long, so a swapped pair is not caught by the
// compiler.
int CSMS3D_Set3DInfoConeAngle(void* manager, tagCSM3DInfo* info, unsigned long inside, unsigned long outside)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoConeAngle(info, inside, outside);
}

int CSMS3D_Set3DInfoConeOrientation(void* manager, tagCSM3DInfo* info, float x, float y, float z)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoConeOrientation(info, x, y, z);
}

// The percent version further down has the same parameter types. Passing a percentage here by
// mistake therefore compiles, so choose by name.
int CSMS3D_Set3DInfoConeOutsideVolume(void* manager, tagCSM3DInfo* info, long volume)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoConeOutsideVolume(info, volume);
}

int CSMS3D_Set3DInfoMaxDistance(void* manager, tagCSM3DInfo* info, float distance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoMaxDistance(info, distance);
}

int CSMS3D_Set3DInfoMinDistance(void* manager, tagCSM3DInfo* info, float distance)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoMinDistance(info, distance);
}

int CSMS3D_Set3DInfoMode(void* manager, tagCSM3DInfo* info, unsigned long mode)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoMode(info, mode);
}

int CSMS3D_Set3DInfoPosition(void* manager, tagCSM3DInfo* info, float x, float y, float z)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoPosition(info, x, y, z);
}

int CSMS3D_Set3DInfoVelocity(void* manager, tagCSM3DInfo* info, float x, float y, float z)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoVelocity(info, x, y, z);
}

// A separate method from Default3DInfo, not an alias. Don't fold the two together without
// comparing what each one sets.
int CSMS3D_Default3DInfo1(void* manager, tagCSM3DInfo* info)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Default3DInfo1(info);
}

// Takes a percentage; the plain CSMS3D_Set3DInfoConeOutsideVolume goes to a different method.
int CSMS3D_Set3DInfoConeOutsideVolumePercent(void* manager, tagCSM3DInfo* info, long percent)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Set3DInfoConeOutsideVolumePercent(info, percent);
}

// Needs a live manager, because the interface is fetched from it. The buffer getters below don't.
IDirectSound* CSMLL_GetDSPointer(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->DirectSound();
}

IDirectSound3DListener* CSMLL_GetDSListener3DPointer(void* manager)
{
    CSoundManager* m = static_cast<CSoundManager*>(manager);
    return m->Listener3D();
}

// Reads the buffer's field directly, so the manager argument may be anything, even null. No AddRef
// is made, so under COM rules the caller must not Release the result without an AddRef of its own.
IDirectSoundBuffer* CSMLL_GetDSBufferPointer(void* manager, tagCSMBuffer* buffer)
{
    (void)manager;
    // Null comes back both for a null buffer and for a buffer whose field is null, so the caller
    // can't tell the two apart from the result.
    return buffer != nullptr ? buffer->buf : nullptr;
}

// Follows the same borrowing rule as CSMLL_GetDSBufferPointer. A null result for a valid buffer
// means it holds no 3D interface.
IDirectSound3DBuffer* CSMLL_GetDSBuffer3DPointer(void* manager, tagCSMBuffer* buffer)
{
    (void)manager;
    return buffer != nullptr ? buffer->buf3d : nullptr;
}

// The notify interface is lent out without AddRef, and is null when the buffer holds none.
IDirectSoundNotify* CSMLL_GetDSNotifyPointer(void* manager, tagCSMBuffer* buffer)
{
    (void)manager;
    return buffer != nullptr ? buffer->notify : nullptr;
}

// The property set comes from the field named reverb, borrowed in the same way as the other three.
IKsPropertySet* CSMLL_GetKSPropertySetPointer(void* manager, tagCSMBuffer* buffer)
{
    (void)manager;
    return buffer != nullptr ? buffer->reverb : nullptr;
}
