// Result codes of the movie library: negative ints, returned directly (the
// library keeps no last-error state).
#pragma once

enum : int {
    VM_OK = 0,
    VM_ERR_NOIMGLENMAX = -2,     // the header's largest picture size is 0
    VM_ERR_BLOCKKIND = -3,       // a block kind not in the list
    VM_ERR_TAG = -4,             // tag not recognised, or not version 6
    VM_ERR_MEMORY = -5,
    VM_ERR_NULLOUTPUT = -6,
    VM_ERR_NOFILE = -7,
    VM_ERR_ENDOFDATA = -11,      // end of data, or a zero length field
    VM_ERR_DEPTH = -13,          // picture or display depth not allowed
    VM_ERR_WIDTH = -14,          // picture width (or height) not allowed
    VM_ERR_NOARRAY = -15,
    VM_ERR_STOP = -16,           // a stop was requested (between threads)
    VM_ERR_THREAD = -17,
    VM_ERR_EVENT = -18,
    VM_ERR_NODLL = -19,
    VM_ERR_DLLOPEN = -20,        // the plug-in is already open for that depth
    VM_ERR_DLLENTRY = -21,
    VM_ERR_DLLNOTOPEN = -22,
    VM_ERR_DISPLAY = -23,        // a display (surface) call failed
    VM_ERR_NOWINDOW = -24,
    VM_ERR_SOUND = -25,          // a sound call failed
    VM_ERR_NOSOUNDBUFFER = -27,
    VM_ERR_PRIORITY = -28,
    VM_ERR_ADPCM = -29,
    VM_ERR_NODESTSIZE = -30,
    VM_ERR_NOINSTANCE = -31,
    VM_ERR_WINDOWCLASS = -32,
    VM_ERR_NODISPLAY = -33,
    VM_ERR_SEEK = -34,
    VM_ERR_NOPARAMS = -35,
    VM_ERR_WINDOWLONGINDEX = -36,
    VM_ERR_WINDOWLONG = -37,
    VM_ERR_NOSOUND = -38,
    VM_ERR_DLLREFUSED = -46,
};
