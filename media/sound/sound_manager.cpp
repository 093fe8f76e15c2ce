/*
 * Brings DirectSound up and down for one output device and supplies the error, trace and volume
 * helpers that the operations share. Initialize checks the installed DirectSound version, builds
 * the device list and creates the streaming lock; a record from that list then goes to Open, which
 * creates the device object, the primary buffer and, in 3-D mode, the listener. Close undoes Open
 * but keeps the device list and the lock, so another Open needs no new Initialize. Failures are
 * reported through one shared pair, lasterrorcode and suberrorcode, so a caller should read them
 * before its next call.
 */
#include "media/sound/sound_manager.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/debug_output.h"
#include "platform/host/message_box.h"
#include "platform/host/version_info.h"

namespace {

const char kBanner[] = "Vorn Sound Library Version 1.07.1 (DX7 SDK compiled)";

} // namespace

CSoundManager::CSoundManager() { DefaultAll(); }

// Closing comes first because it ends the streaming threads; after that UnInitialize may delete
// the lock they use.
CSoundManager::~CSoundManager()
{
    if (opened)
        Close();
    UnInitialize();
}

// Puts the session state back to its starting values, for the constructor and at the end of Close.
// It nulls the interface pointers without releasing them, so Close has to release them beforehand.
// The device list, version data, volumefactor, maxbytesforsounds and the streaming lock are not
// touched and outlive a Close.
void CSoundManager::DefaultAll()
{
    opened = 0;
    hwnd = nullptr;
    totalsoundmemory = 0;
    lpds = nullptr;
    primbuff = nullptr;
    ClearError();
    buffers.clear();
    listener.lstnr3d = nullptr;
    DefaultListener();
    // Cleared after DefaultListener, so whatever that call leaves in these two flags is
    // overwritten.
    propmodified = 0;
    listenermodified = 0;
    eaxflags = 7;
    tracemode = 0;
    openmode = CSM_MODE_2D;
    selecteddevice = 0;
    SetSystemCoord(1, nullptr);
    DefaultPreset();
    DefaultStreamingPreset();
    invertlr = 0;
    softwaremixingneeded = 0;
    lastsoundinst = -1;
}

// Drops what Initialize built. The null test covers a manager whose Initialize never ran or failed
// before it made the lock.
void CSoundManager::UnInitialize()
{
    dsname.clear();
    dsversion.reset();
    devices.clear();
    if (streamingcritical != nullptr) {
        DeleteCriticalSection(streamingcritical);
        delete streamingcritical;
        streamingcritical = nullptr;
    }
}

// Guard for operations that need an open device. When closed it records errorIfNot itself, so
// callers can simply return 0.
bool CSoundManager::Opened(int errorIfNot)
{
    if (opened)
        return true;
    SetError(errorIfNot, 0);
    return false;
}

// Formats into a fixed buffer, so text beyond 4095 characters is cut off; the line end is sent
// separately and survives the cut.
void CSoundManager::Trace(const char* format, ...)
{
    if (!tracemode)
        return;
    char text[4096];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    OutputDebugStringA(text);
    OutputDebugStringA("\n");
}

const char* CSoundManager::GetVersion()
{
    // The version pointer is null until Initialize has run, and a null argument for %s is
    // undefined, hence the empty text.
    Trace("%s", version != nullptr ? version : "");
    return version;
}

// Turns a linear setting into DirectSound attenuation in hundredths of a decibel: -2000 *
// log10((min + max) / value). With min 0 and max 100, a value of 50 gives a ratio of 2 and so
// -602, 10 gives -2000 and 1 gives -4000. Values outside the range are clamped first.
int CSoundManager::LinearToLogVol(int min, int max, int value)
{
    value = value < min ? min : value > max ? max : value;
    // The bottom of the range goes straight to full silence; with min 0 the ratio would otherwise
    // have a zero divisor.
    if (value == min)
        return DSBVOLUME_MIN;
    if (value == max)
        return 0;
    const double ratio = value == 0 ? static_cast<double>(min + max) : static_cast<double>(min + max) / value;
    // The logarithm needs a positive ratio, so zero and negative ones are treated as silence.
    if (!(ratio > 0))
        return DSBVOLUME_MIN;
    return static_cast<int>(-2000.0 * std::log10(ratio));
}

// Has to succeed before Open, since it provides the device records Open takes. With
// checkDirectSound at 0 the version test is skipped and dsname and dsversion stay as they were.
int CSoundManager::Initialize(int callerVersion, int checkDirectSound)
{
    ClearError();
    // A version mismatch just warns; initialisation goes on after the message box.
    if (callerVersion != VORNSND_VERSION) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "VORNSND.H reports to be at version %d\nand LIBRARY indicates version %d.\n"
                      "Check out for updated library\nat technical direction offices.",
                      VORNSND_VERSION, callerVersion);
        MessageBoxA(nullptr, text, "WARNING...", MB_OK);
    }
    version = kBanner;

    if (checkDirectSound) {
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA("dsound.dll", &handle);
        if (size == 0) {
            SetError(CSM_ERR_NO_DS_INSTALLED, 0);
            return 0;
        }
        std::vector<char> block(size);
        void* value = nullptr;
        UINT length = 0;
        // The Translation entry is a language and code page pair of two WORDs, hence the minimum
        // of 4 bytes.
        if (!GetFileVersionInfoA("dsound.dll", handle, size, block.data()) ||
            !VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length) || length < 4) {
            SetError(CSM_ERR_WINDOW, 0);
            return 0;
        }
        WORD translation[2];
        std::memcpy(translation, value, sizeof translation);
        char query[64];
        // The pair names the string table to read: 0x0409 and 0x04B0 give
        // \StringFileInfo\040904b0\FileVersion.
        std::snprintf(query, sizeof query, "\\StringFileInfo\\%4.4x%4.4x\\FileVersion", translation[0], translation[1]);
        if (!VerQueryValueA(block.data(), query, &value, &length) || value == nullptr) {
            SetError(CSM_ERR_WINDOW, 0);
            return 0;
        }
        // strnlen stays within the reported length and stops earlier at a terminator. The text is
        // stored before the checks below, so it can still be read after a version has been
        // refused.
        dsname.assign(static_cast<const char*>(value), strnlen(static_cast<const char*>(value), length));
        dsversion = std::make_unique<tagCSMDSoundVersion>();
        int numbers[4] = {0, 0, 0, 0};
        int count = 0;
        // Reads up to four decimal numbers separated by dots: 4.07.00.0700 gives 4, 7, 0 and 700.
        // Missing parts stay 0, and count records how many were read.
        for (const char* p = dsname.c_str(); *p != '\0' && count < 4;) {
            numbers[count++] = std::atoi(p);
            p = std::strchr(p, '.');
            if (p == nullptr)
                break;
            ++p;
        }
        dsversion->platform = numbers[0];
        dsversion->major = numbers[1];
        dsversion->minor = numbers[2];
        dsversion->unknown2 = numbers[3];
        // The next test needs the first two numbers. The sub-code tells how many were found, so a
        // plain 4 fails with 1.
        if (count < 2) {
            SetError(CSM_ERR_DS_VERSION_DETAIL, count);
            return 0;
        }
        // Accepts 4.5 and later: 4.4 is refused with sub-code 4, and 3.9 with sub-code 0.
        if (dsversion->platform < 4 || (dsversion->platform == 4 && dsversion->major < 5)) {
            SetError(CSM_ERR_DS_VERSION, dsversion->platform == 4 ? dsversion->major : 0);
            return 0;
        }
    }

    if (!GetSoundDevices())
        return 0;
    // Created when absent, so a repeated Initialize keeps the existing lock instead of leaking it.
    if (streamingcritical == nullptr) {
        streamingcritical = new CRITICAL_SECTION;
        InitializeCriticalSection(streamingcritical);
    }
    return 1;
}

// Lists the DirectSound devices and keeps those that can be created, with their capabilities and
// speaker setting. Earlier records are destroyed, so pointers from GetDevice go stale. The probe
// uses lpds and leaves it null, so this belongs before Open.
int CSoundManager::GetSoundDevices()
{
    devices.clear();
    struct Context {
        CSoundManager* self;
    } context{this};
    // The lambda captures nothing so that it converts to the plain function pointer DirectSound
    // expects; the manager reaches it through the context argument.
    const HRESULT result = DirectSoundEnumerateA(
        [](GUID* guid, LPCSTR description, LPCSTR module, void* data) -> BOOL {
            auto* self = static_cast<Context*>(data)->self;
            auto device = std::make_unique<tagCSMDevice>();
            device->size = 24;
            // The default device is listed with a null GUID and keeps a null lpguid, which
            // DirectSoundCreate takes as a request for that device. Other GUIDs are copied so that
            // the record does not depend on the callback's pointer.
            if (guid != nullptr)
                device->lpguid = std::make_unique<GUID>(*guid);
            device->description = description != nullptr ? description : "";
            device->module = module != nullptr ? module : "";
            self->Trace("Found device %s, driver %s, lpguid %p", device->description.c_str(), device->module.c_str(),
                        static_cast<void*>(device->lpguid.get()));
            self->devices.push_back(std::move(device));
            // TRUE asks for the next device; FALSE would end the enumeration.
            return TRUE;
        },
        &context);
    if (FAILED(result)) {
        SetError(CSM_ERR_ENUMERATE, result);
        return 0;
    }
    // The index advances only past a kept device, because an erase moves the next one into the
    // same slot.
    for (std::size_t i = 0; i < devices.size();) {
        IDirectSound* object = nullptr;
        if (FAILED(DirectSoundCreate(devices[i]->lpguid.get(), &object, nullptr))) {
            Trace("Skipping device %d : %s. Can't initializing it...", static_cast<int>(i),
                  devices[i]->description.c_str());
            devices.erase(devices.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // UpdateDeviceCaps queries lpds, so the probe object is placed there for that call and
        // taken out once released.
        lpds = object;
        UpdateDeviceCaps(devices[i].get());
        object->GetSpeakerConfig(&devices[i]->speakerconfig);
        object->Release();
        lpds = nullptr;
        ++i;
    }
    // A failed capability query does not drop the device; its caps stay null and the error is
    // cleared here.
    ClearError();
    return 1;
}

tagCSMDevice* CSoundManager::GetDevice(int index)
{
    if (index < 0 || index >= GetDeviceNumber())
        return nullptr;
    return devices[static_cast<std::size_t>(index)].get();
}

// Asks the object in lpds, not one made from the record, so the caller must pass the record of the
// device that lpds stands for.
int CSoundManager::UpdateDeviceCaps(tagCSMDevice* device)
{
    ClearError();
    // A valid device record carries 24 in size. For a bad parameter the sub-code is the position
    // of the argument.
    if (device == nullptr || device->size != 24) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (lpds == nullptr) {
        SetError(CSM_ERR_NO_DIRECTSOUND, 0);
        return 0;
    }
    if (!device->caps)
        device->caps = std::make_unique<DSCAPS>();
    *device->caps = DSCAPS{};
    // DirectSound requires dwSize to be filled in before the call, so it is set after the zeroing.
    device->caps->dwSize = sizeof(DSCAPS);
    const HRESULT result = lpds->GetCaps(device->caps.get());
    if (FAILED(result)) {
        // Dropping the structure on failure keeps the rule that non-null caps holds real data,
        // which Open relies on.
        device->caps.reset();
        SetError(CSM_ERR_CAPS, result);
        return 0;
    }
    return 1;
}

int CSoundManager::GetSpeakerConfig(DWORD* configuration)
{
    ClearError();
    if (lpds == nullptr) {
        SetError(CSM_ERR_NO_DIRECTSOUND, 0);
        return 0;
    }
    if (configuration == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    const HRESULT result = lpds->GetSpeakerConfig(configuration);
    if (FAILED(result)) {
        SetError(CSM_ERR_SPEAKER, result);
        return 0;
    }
    return 1;
}

int CSoundManager::SetPriorityLevel(HWND window, int level)
{
    ClearError();
    if (!Opened())
        return 0;
    if (window == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    // 1 to 4 are the DirectSound cooperative levels from DSSCL_NORMAL to DSSCL_WRITEPRIMARY,
    // passed on unchanged.
    if (level < 1 || level > 4) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    if (lpds == nullptr) {
        SetError(CSM_ERR_NO_DIRECTSOUND, 0);
        return 0;
    }
    const HRESULT result = lpds->SetCooperativeLevel(window, static_cast<DWORD>(level));
    if (FAILED(result)) {
        SetError(CSM_ERR_PRIORITY, result);
        return 0;
    }
    return 1;
}

// Reuses a primary buffer that already exists, in which case mode has no effect. lpds must be set.
int CSoundManager::CreatePrimaryBuffer(int mode)
{
    if (primbuff == nullptr) {
        // A primary buffer must be described with zero size and no format, which the zeroing
        // provides; the format follows through SetOutputConfig.
        DSBUFFERDESC description{};
        description.dwSize = sizeof description;
        // Open can get the listener interface only from a primary buffer made with DSBCAPS_CTRL3D.
        description.dwFlags = DSBCAPS_PRIMARYBUFFER | ((mode & CSM_MODE_3D) ? DSBCAPS_CTRL3D : 0);
        const HRESULT result = lpds->CreateSoundBuffer(&description, &primbuff, nullptr);
        if (FAILED(result)) {
            primbuff = nullptr;
            SetError(CSM_ERR_CREATE_PRIMARY, result);
            return 0;
        }
    }
    // A primary buffer has to be played looped; leaving it running keeps the mixer active between
    // sounds.
    primbuff->Play(0, 0, DSBPLAY_LOOPING);
    return 1;
}

int CSoundManager::SetOutputConfig(int frequency, int bits, int channels)
{
    ClearError();
    if (!Opened())
        return 0;
    if (primbuff == nullptr) {
        SetError(CSM_ERR_NO_PRIMARY, 0);
        return 0;
    }
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(channels);
    format.nSamplesPerSec = static_cast<DWORD>(frequency);
    format.wBitsPerSample = static_cast<WORD>(bits);
    // Bytes per sample frame: 2 channels of 16 bits give 4, and at 22050 Hz the next line yields
    // 88200 bytes a second.
    format.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
    format.cbSize = 0;
    const HRESULT result = primbuff->SetFormat(&format);
    if (FAILED(result)) {
        SetError(CSM_ERR_PRIMARY_FORMAT, result);
        return 0;
    }
    return 1;
}

// Works in steps that build on each other: device object, priority level, primary buffer, listener
// in 3-D mode, output format. A failure after the first step releases everything gained so far.
int CSoundManager::Open(HWND window, tagCSMDevice* device, int mode)
{
    ClearError();
    if (opened) {
        SetError(CSM_ERR_ALREADY_OPENED, 0);
        return 0;
    }
    // Exactly one of the 3D and 2D mode bits must be set; both or neither is refused with sub-code
    // 2.
    if (device == nullptr || device->size != 24 || ((mode & CSM_MODE_3D) != 0) == ((mode & CSM_MODE_2D) != 0)) {
        SetError(CSM_ERR_BAD_PARAMETER, device == nullptr || device->size != 24 ? 1 : 2);
        return 0;
    }
    Trace("Selected device = %s", device->description.c_str());
    const HRESULT result = DirectSoundCreate(device->lpguid.get(), &lpds, nullptr);
    if (FAILED(result)) {
        lpds = nullptr;
        SetError(CSM_ERR_CREATE_DS, result);
        return 0;
    }
    hwnd = window;
    // Set before the remaining steps because SetPriorityLevel and SetOutputConfig refuse to run
    // while opened is 0.
    opened = 1;
    openmode = mode;

    bool ok = SetPriorityLevel(window, DSSCL_EXCLUSIVE) && CreatePrimaryBuffer(mode);
    if (ok && (mode & CSM_MODE_3D)) {
        if (listener.lstnr3d == nullptr) {
            const HRESULT query =
                primbuff->QueryInterface(IID_IDirectSound3DListener, reinterpret_cast<void**>(&listener.lstnr3d));
            if (FAILED(query)) {
                listener.lstnr3d = nullptr;
                SetError(CSM_ERR_NO_LISTENER, query);
                ok = false;
            } else {
                ok = UpdateListenerInfo() != 0;
            }
        }
    } else if (ok) {
        listener.lstnr3d = nullptr;
    }
    ok = ok && SetOutputConfig(22050, 16, 2);
    if (!ok) {
        // Saved ahead of the clean-up so that the caller sees the cause of the failure.
        const int code = lasterrorcode;
        const int sub = suberrorcode;
        host::SafeRelease(listener.lstnr3d);
        host::SafeRelease(primbuff);
        host::SafeRelease(lpds);
        opened = 0;
        hwnd = nullptr;
        SetError(code, sub);
        return 0;
    }
    // A device reporting, say, 32 hardware mixing buffers but none for streaming sets the flag.
    // With null caps it keeps the 0 from DefaultAll.
    if (device->caps && device->caps->dwMaxHwMixingAllBuffers != 0 && device->caps->dwMaxHwMixingStreamingBuffers == 0)
        softwaremixingneeded = 1;
    return 1;
}

// Ends sounds first, then threads, then interfaces. Settings such as tracemode and the presets are
// back at their defaults afterwards.
int CSoundManager::Close()
{
    ClearError();
    if (!opened) {
        SetError(CSM_ERR_NOT_OPENED_CLOSE, 0);
        return 0;
    }
    ReapPlayOnceSounds();
    // These records are owned through raw pointers, so each is deleted here, after UnloadSound has
    // used it.
    for (tagCSMSnd* snd : playonce) {
        UnloadSound(snd);
        delete snd;
    }
    playonce.clear();
    // Threads still running (streams that were not unloaded) end here,
    // before their buffers go.
    for (std::size_t i = 0; i < buffers.size(); ++i)
        if (buffers[i]) {
            StopNotificationThread(buffers[i].get());
            ReleaseBuffer(buffers[i].get());
        }
    buffers.clear();
    // The listener and the primary buffer go before the DirectSound object they came from.
    host::SafeRelease(listener.lstnr3d);
    host::SafeRelease(primbuff);
    host::SafeRelease(lpds);
    hwnd = nullptr;
    opened = 0;
    DefaultAll();
    return 1;
}

int CSoundManager::SetPreset(int pan, int volume, int freq, int playpos)
{
    // The braces fill tagCSMPreset in declaration order, so reordering its fields would swap these
    // values.
    preset = {pan, volume, freq, playpos};
    return 1;
}

// Takes 0 to 100 inclusive; other values leave the factor as it was.
int CSoundManager::SetVolumeFactor(int factor)
{
    if (factor < 0 || factor > 100)
        return 0;
    volumefactor = factor;
    return 1;
}

// Builds the prefix first, then runs the message as a format that takes the prefix and, where it
// has %x, the sub-code in hexadecimal. Code -1100 gives "SoundManager Error -1100", a tab and
// "cant open given sound file." The thread's next call overwrites the text.
const char* CSoundManager::GetErrorString(int code, int subcode)
{
    thread_local char text[256];
    const char* message;
    switch (code) {
    case -1010: message = "%sSound Manager already Opened. Can't open twice."; break;
    case -1020: message = "%sSound Manager is not Opened. Can't close."; break;
    case -1030: message = "%scannot create direct sound object (%x)."; break;
    case -1040: message = "%scannot set priority level for application and device (%x)."; break;
    case -1050: message = "%scannot set format for primary buffer (%x)."; break;
    case -1060: message = "%sSound manager not opened"; break;
    case -1070: message = "%sPrimary buffer not allocated"; break;
    case -1080: message = "%sEnumarate device failed (%x)."; break;
    case -1100: message = "%scant open given sound file."; break;
    case -1110: message = "%serror while reading sound file (%x)."; break;
    case -1120: message = "%scannot allocate memory for sound (%x)."; break;
    case -1130: message = "%sReally fatal error (%x)."; break;
    case -1140: message = "%serror locking secondary buffer (%x)."; break;
    case -1150: message = "%serror unlocking secondary buffer (%x)."; break;
    case -1160: message = "%sget status failed (%x)."; break;
    case -1170: message = "%sbuffer lost (%x)."; break;
    case -1180: message = "%scan't allocate buffer (%x)."; break;
    case -1190: message = "%scan't play sound (%x)."; break;
    case -1200: message = "%sDialog box failed"; break;
    case -1210: message = "%sstop sound failed (%x)."; break;
    case -1220: message = "%sset volume failed (%x)."; break;
    case -1230: message = "%sset pan failed (%x)."; break;
    case -1240: message = "%sset frequency failed (%x)."; break;
    case -1250:
    case -1260: message = "%sset position failed (%x)."; break;
    case -1270: message = "%sdirectsound object getcaps failed (%x)."; break;
    case -1280: message = "%sgetspeaker config failed (%x)."; break;
    case -1290: message = "%sget 3d buffer interface failed (%x)."; break;
    case -1300:
    case -1310: message = "%sget property set interface failed (%x)."; break;
    case -1320: message = "%sSound manager was not opened in 3D mode"; break;
    case -1330: message = "%sget sound notify interface failed (%x)."; break;
    case -1340: message = "%sset notify positions failed (%x)."; break;
    case -1350: message = "%sDirectSound Not initialized."; break;
    case -1370: message = "%sLoadSoundUser user info failed."; break;
    case -1380: message = "%sLoadSoundUser user read failed."; break;
    case -1390: message = "%sNo listener exist."; break;
    case -1400: message = "%sBad system coordinates (%x)."; break;
    case -1410: message = "%sUnsupported DirectSound Version (%x)."; break;
    case -1420: message = "%sWindow error (%x)."; break;
    case -1430: message = "%sNo DirectSound Installed (%x)."; break;
    case -1440: message = "%sBad DirectSoundVersion detail (%x)."; break;
    case -1450: message = "%scannot use percent notification (%x)."; break;
    case -1460: message = "%scannot create critical section object (%x)."; break;
    case -1470: message = "%scannot continue the sound (%x)."; break;
    case -1480: message = "%scannot pause the sound (%x)."; break;
    case -1490: message = "%scannot get sound buffer format (%x)."; break;
    case -1500: message = "%scannot get sound buffer caps (%x)."; break;
    case -1510: message = "%sGiven instance is now unavailable (%x)."; break;
    // Code 0 lands here too, so asking for the text when no error is recorded gives "Undefined
    // error."
    default: message = "%sUndefined error."; break;
    }
    char prefix[40];
    std::snprintf(prefix, sizeof prefix, "SoundManager Error %4d\t", code);
    // A message without %x leaves the sub-code unused, which printf formatting allows. A new
    // message must take %s first, because the prefix is the first argument.
    std::snprintf(text, sizeof text, message, prefix, static_cast<unsigned>(subcode));
    return text;
}
