// The records of the sound library: loaded sounds, buffers, streams, 3-D
// parameters, the listener, devices and presets. Each record passed to the
// manager carries its size in its first field, which the manager checks.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/dsound.h"
#include "platform/host/handles.h"

// Holds the data that the manager and its callers hand to each other, with no behaviour beyond
// default values. A tagCSMBuffer points at the sound it plays, while a tagCSMStreamBuffer either
// points at a circular buffer that it refills through its callbacks or owns a sound short enough
// to play whole. A buffer's notification thread works on the same records as the callers, so some
// fields are atomic and others change under the manager's streaming lock. Several flag groups
// share bit values on purpose, so that stream flags can be masked and passed on as play flags, and
// play flags can be tested in a buffer's flags.
class CSoundManager;

// The version callers compile against; Initialize warns on another.
inline constexpr int VORNSND_VERSION = 107017;

// Functions that fail return 0 and leave one of these codes with a subcode. In the streaming code
// the subcode of CSM_ERR_BAD_PARAMETER is a number for the offending argument, and for a failed
// DirectSound call it is the HRESULT.
enum {
    CSM_ERR_ALREADY_OPENED = -1010,
    CSM_ERR_NOT_OPENED_CLOSE = -1020,
    CSM_ERR_CREATE_DS = -1030,
    CSM_ERR_PRIORITY = -1040,
    CSM_ERR_PRIMARY_FORMAT = -1050,
    CSM_ERR_NOT_OPENED = -1060,
    CSM_ERR_NO_PRIMARY = -1070,
    CSM_ERR_ENUMERATE = -1080,
    CSM_ERR_CREATE_PRIMARY = -1090,
    CSM_ERR_OPEN_FILE = -1100,
    CSM_ERR_READ_FILE = -1110,
    CSM_ERR_MEMORY = -1120,
    CSM_ERR_FATAL = -1130,
    CSM_ERR_LOCK = -1140,
    CSM_ERR_UNLOCK = -1150,
    CSM_ERR_STATUS = -1160,
    CSM_ERR_LOST = -1170,
    CSM_ERR_CREATE_BUFFER = -1180,
    CSM_ERR_PLAY = -1190,
    CSM_ERR_DIALOG = -1200,
    CSM_ERR_STOP = -1210,
    CSM_ERR_VOLUME = -1220,
    CSM_ERR_PAN = -1230,
    CSM_ERR_FREQUENCY = -1240,
    CSM_ERR_SET_POSITION = -1250,
    CSM_ERR_GET_POSITION = -1260,
    CSM_ERR_CAPS = -1270,
    CSM_ERR_SPEAKER = -1280,
    CSM_ERR_3D_INTERFACE = -1290,
    CSM_ERR_PROPERTY_GET = -1300,
    CSM_ERR_PROPERTY_SET = -1310,
    CSM_ERR_NOT_3D = -1320,
    CSM_ERR_NOTIFY_INTERFACE = -1330,
    CSM_ERR_NOTIFY_POSITIONS = -1340,
    CSM_ERR_NO_DIRECTSOUND = -1350,
    CSM_ERR_BAD_PARAMETER = -1360,
    CSM_ERR_USER_INFO = -1370,
    CSM_ERR_USER_READ = -1380,
    CSM_ERR_NO_LISTENER = -1390,
    CSM_ERR_COORDINATES = -1400,
    CSM_ERR_DS_VERSION = -1410,
    CSM_ERR_WINDOW = -1420,
    CSM_ERR_NO_DS_INSTALLED = -1430,
    CSM_ERR_DS_VERSION_DETAIL = -1440,
    CSM_ERR_PERCENT = -1450,
    CSM_ERR_CRITICAL_SECTION = -1460,
    CSM_ERR_CONTINUE = -1470,
    CSM_ERR_PAUSE = -1480,
    CSM_ERR_FORMAT = -1490,
    CSM_ERR_BUFFER_CAPS = -1500,
    CSM_ERR_INSTANCE = -1510,
};

// Open modes.
inline constexpr int CSM_MODE_3D = 1;
inline constexpr int CSM_MODE_2D = 2;
inline constexpr int CSM_MODE_KEEP_INSTANCES = 0x10;
inline constexpr int CSM_MODE_EMULATED_3D = 0x20;

// Buffer requests.
inline constexpr int CSM_REQ_3D = 1;
inline constexpr int CSM_REQ_2D = 2;
inline constexpr int CSM_REQ_NOTIFY = 8;
inline constexpr int CSM_REQ_EMULATED = 0x20;

// Play flags, and the buffer flags they join.
inline constexpr int CSM_PLAY_LOOP = 1;
inline constexpr int CSM_PLAY_PRESET = 2;
// Two buffer flags in one: CSM_BUF_INSTANCE (0x80000) and CSM_BUF_HELD (0x80).
inline constexpr int CSM_PLAY_HOLD = 0x80080;
// Asks the notification thread to leave. SetNotifications clears it before it starts a new thread,
// which would otherwise end at once.
inline constexpr int CSM_BUF_STOP = 4;
inline constexpr int CSM_BUF_LOOPING_STREAM = 8;
inline constexpr int CSM_BUF_STREAMING = 0x10;
inline constexpr int CSM_BUF_PAUSED = 0x40;
inline constexpr int CSM_BUF_HELD = 0x80;
inline constexpr int CSM_BUF_NOTIFY = 0x100;
inline constexpr int CSM_BUF_INSTANCE = 0x80000;
inline constexpr int CSM_BUF_EMULATED = 0x100000;

// Loaded-sound flags.
inline constexpr int CSM_SND_DEFERRED = 0x200;
inline constexpr int CSM_SND_OWNS_USER = 0x400;
inline constexpr int CSM_SND_COMPRESSED = 0x40000;

// Stream flags.
inline constexpr int CSM_STRM_LOOP = 1;
// This flag and the loop flag before it must keep the values of CSM_PLAY_PRESET and CSM_PLAY_LOOP,
// because StartStream masks them out of its own flags and passes them to the play functions.
inline constexpr int CSM_STRM_PRESET = 2;
// What the stream callbacks test. StartStream derives it from CSM_STRM_LOOP once the circular
// buffer is set up.
inline constexpr int CSM_STRM_LOOPING = 8;
inline constexpr int CSM_STRM_USE_PRESET_CUTS = 0x20;
inline constexpr int CSM_STRM_OWNS_USER = 0x400;

// Callbacks of sounds and streams; non-zero on success.
using CSMInfoFn = int (*)(const char* name, int* pcmSize, int* frequency, int* bits, int* channels, void* user);
using CSMReadFn = int (*)(char* buffer, int bytes, void* user);
using CSMCloseFn = int (*)(void* user);
using CSMInfoCmpFn = int (*)(const char* name, int* pcmSize, int* compressedSize, int* frequency, int* bits,
                             int* channels, void* user);
using CSMDecompressFn = int (*)(char* pcmOut, char* compressedImage, int pcmBytes, void* user);
// Origin 1 from the start, 2 from here, 4 from the end; the new position.
using CSMSeekFn = int (*)(int offset, int origin, void* user);

struct tagCSMDevice {
    int size = 0;  // 24 for a valid record
    std::unique_ptr<GUID> lpguid;  // null for the primary device
    std::string description;
    std::string module;
    std::unique_ptr<DSCAPS> caps;
    DWORD speakerconfig = 0;
};

struct tagCSMDSoundVersion {
    int platform = 0;
    int major = 0;
    int minor = 0;
    int unknown2 = 0;
};

struct tagCSMPreset {
    int pan;
    int volume;
    int freq;
    int playpos;
};

struct tagCSMStreamingPreset {
    int cutsize;
    int cuts;
};

struct tagCSM3DInfo {
    int size;  // 68
    DS3DBUFFER inf;
};

struct tagCSMListener {
    int size;  // 88
    IDirectSound3DListener* lstnr3d;
    DS3DLISTENER inf;
    EAX_REVERBPROPERTIES eaxprop;
};

struct tagCSMSnd {
    int size = 0;  // 96 while loaded
    std::string name;
    std::unique_ptr<std::uint8_t[]> pimage;
    std::unique_ptr<WAVEFORMATEX> format;
    DSBUFFERDESC dsbdesc{};  // lpwfxFormat points at format
    int nbuf = 0;
    std::vector<int> buffs;  // instance numbers; -1 marks a free slot
    CSMInfoFn getsndinfo = nullptr;
    CSMReadFn getsnddatas = nullptr;
    CSMCloseFn closesnd = nullptr;
    CSMInfoCmpFn getsndinfocmp = nullptr;
    CSMReadFn getsnddatascmp = nullptr;
    CSMCloseFn closesndcmp = nullptr;
    CSMDecompressFn decompcmp = nullptr;
    void* userdatas = nullptr;
    void (*freeuser)(void*) = nullptr;  // frees userdatas when CSM_SND_OWNS_USER is set
    int flags = 0;
    int pcmsize = 0;
    int compressedsize = 0;
};

struct tagCSMBuffer;
using CSMNotifyFn = void (*)(CSoundManager* manager, tagCSMBuffer* buffer, int percent);

// One position at which a callback is due. With flag 1 the offset is that share of the sound less
// one block: 50 percent of 88200 bytes with 4-byte blocks gives 44100 - 4 = 44096. With flag 2 the
// field percent holds the byte offset itself.
struct tagCSMNotify {
    int flag;  // 1 percent of the sound, 2 byte offset
    int percent;
    // Runs on the notification thread with the streaming lock held, so a slow callback delays
    // whoever else needs that lock.
    CSMNotifyFn notifyfct;
    void* userparam;
};

struct tagCSMBuffer {
    int size = 120;
    IDirectSoundBuffer* buf = nullptr;
    // Shared with the buffer's notification thread.
    std::atomic<int> flags{0};
    tagCSMSnd* snd = nullptr;
    IDirectSound3DBuffer* buf3d = nullptr;
    IKsPropertySet* reverb = nullptr;
    IDirectSoundNotify* notify = nullptr;
    // Index of the notification awaited next. Once it reaches nnotify the thread ends, unless the
    // buffer loops and the index returns to 0.
    int nnotifyget = 0;  // changed under the streaming lock
    int nnotify = 0;
    std::vector<tagCSMNotify> notifyinfos;
    // Parallel to notifyinfos: the event at an index belongs to the notification at the same
    // index.
    std::vector<HANDLE> events;
    std::atomic<HANDLE> thread{nullptr};
    tagCSM3DInfo info3d{};
    unsigned lasttimeplay = 0;
    bool duplicate = false;  // shares another buffer's memory: not counted
};

struct tagCSMSndInfo {
    WAVEFORMATEX fmt;
    DSBCAPS bcaps;
};

class tagCSMStreamBuffer;
using CSMStreamEventFn = void (*)(CSoundManager* manager, tagCSMStreamBuffer* stream, void* user);

struct tagCSMStreamEx {
    CSMStreamEventFn streamended;
    CSMStreamEventFn streamlooped;
    CSMStreamEventFn streamblockend;
};

struct tagCSMChainStream {
    int snddatapos;
    int datasize;
    int currentpos;
    CSMInfoFn getsndinfo;
    CSMReadFn getsnddatas;
    CSMSeekFn seeksnd;
    CSMCloseFn closesnd;
    CSMStreamEventFn streamended;
    CSMStreamEventFn streamlooped;
    CSMStreamEventFn streamblockend;
    void* userdatas;
};

class tagCSMStreamBuffer {
public:
    int size = 84;
    tagCSMBuffer* csmb = nullptr;
    // Source position of the first sample byte, to which a looping stream seeks back.
    int snddatapos = 0;
    int datasize = 0;
    // Bytes taken from the source so far in this pass, which runs ahead of what is heard.
    int currentpos = 0;
    // Full passes of the circular buffer still to play before the end notification counts. It
    // starts at datasize / bufferSize, so 3300 bytes in a 1000-byte buffer give 3.
    int nbnotiftilend = 0;
    int cuts = 0;
    int cutsize = 0;
    // Room for one piece, reused by each refill.
    std::vector<char> dataptr;
    int flags = 0;
    // Set when the data is shorter than the circular buffer would be; csmb then stays null.
    std::unique_ptr<tagCSMSnd> snd;
    CSMInfoFn getsndinfo = nullptr;
    CSMReadFn getsnddatas = nullptr;
    CSMSeekFn seeksnd = nullptr;
    CSMCloseFn closesnd = nullptr;
    void* userdatas = nullptr;
    void (*freeuser)(void*) = nullptr;
    CSMStreamEventFn streamended = nullptr;
    CSMStreamEventFn streamlooped = nullptr;
    CSMStreamEventFn streamblockend = nullptr;
    // Milliseconds the whole circular buffer lasts. A longer gap since lasteventtime counts as an
    // underrun.
    unsigned streamingbuffertime = 0;
    unsigned lasteventtime = 0;
};
