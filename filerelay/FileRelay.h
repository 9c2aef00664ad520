#ifndef FILERELAY_FILERELAY_H
#define FILERELAY_FILERELAY_H

/*
 * FileRelay: a progress-bar control that uploads one file to, or downloads one file from, an
 * SFTP server while its bar follows the transfer.
 *
 * A client takes the class factory (FileRelayGetClassObject), creates a control, sets the
 * connection (FileRelayPutSFTPHost ...) and calls FileRelaySFTPUpload or FileRelaySFTPDownload.
 * Every call answers an HRESULT; a failure inside a member answers DISP_E_EXCEPTION and leaves
 * the calling thread's error information (FileRelayGetErrorInfo). Texts are NUL-terminated
 * 8-bit texts in the system's encoding; texts the library hands out come from its own heap and
 * are released with FileRelayFree. A window that shows the control binds itself with
 * FileRelayAttachBar.
 *
 * Threads: a control takes no lock. While one thread is inside a member of a control (a transfer
 * lasts until it returns), no other thread may call that control. Every callback a control makes
 * (the bound window's, the step watch's, the sinks') comes on the thread inside the member that
 * caused it, so a transfer run on a thread of its own calls them there: a window on another
 * thread reads what it needs of the control inside the callback and hands that over, and never
 * calls the control itself until the transfer has returned. The error information a member leaves
 * is that of the thread that called it.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FILERELAY_API __attribute__((visibility("default")))

/* The library's binary interface: libfilerelay.so.FILERELAY_ABI_VERSION. It rises with every change
 * of this header that a program built against the earlier one could not survive (a member of a
 * structure added, moved or retyped, a function's parameters changed or a function removed); the
 * library's version and file name follow it. */
#define FILERELAY_ABI_VERSION 2
/* What the interface added since its binary interface last rose (FileRelayWatchSteps,
 * FILERELAY_LONGEST_SERVER_TIMEOUT): a program that uses it needs a library of this minor version
 * or later, libfilerelay.so.FILERELAY_ABI_VERSION.FILERELAY_MINOR_VERSION.0. */
#define FILERELAY_MINOR_VERSION 1

typedef int32_t HRESULT;
typedef int32_t DISPID;
typedef int16_t VARIANT_BOOL;
typedef uint32_t OLE_COLOR;

typedef struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;

#ifndef S_OK
#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#endif
#define E_UNEXPECTED ((HRESULT)0x8000FFFF)
#define E_POINTER ((HRESULT)0x80004003)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define CLASS_E_CLASSNOTAVAILABLE ((HRESULT)0x80040111)
#define CONNECT_E_NOCONNECTION ((HRESULT)0x80040200)
#define CONNECT_E_CANNOTCONNECT ((HRESULT)0x80040202)
#define DISP_E_MEMBERNOTFOUND ((HRESULT)0x80020003)
#define DISP_E_TYPEMISMATCH ((HRESULT)0x80020005)
#define DISP_E_EXCEPTION ((HRESULT)0x80020009)
#define DISP_E_BADPARAMCOUNT ((HRESULT)0x8002000E)

#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

/* The type library's identities, kept so that clients name the control as before. */
FILERELAY_API extern const GUID LIBID_SFTPLibrary;
FILERELAY_API extern const GUID IID_IFileRelay;
FILERELAY_API extern const GUID DIID_IFileRelayEvents;
FILERELAY_API extern const GUID CLSID_FileRelay;

typedef enum TxDragMode { dmManual = 0, dmAutomatic = 1 } TxDragMode;
typedef enum TxProgressBarOrientation { pbHorizontal = 0, pbVertical = 1 } TxProgressBarOrientation;
typedef enum TxProgressBarStyle { pbstNormal = 0, pbstMarquee = 1 } TxProgressBarStyle;
typedef enum TxProgressBarState { pbsNormal = 0, pbsError = 1, pbsPaused = 2 } TxProgressBarState;
typedef enum TxMouseButton { mbLeft = 0, mbRight = 1, mbMiddle = 2 } TxMouseButton;

/* Dispids of the members (FileRelayInvoke, property notifications) and of the events. */
enum {
  FILERELAY_DISPID_STEPIT = 0xC9,
  FILERELAY_DISPID_STEPBY = 0xCA,
  FILERELAY_DISPID_BORDERWIDTH = 0xCB,
  FILERELAY_DISPID_SFTPUPLOAD = 0xCC,
  FILERELAY_DISPID_SFTPDOWNLOAD = 0xCD,
  FILERELAY_DISPID_SFTPHOST = 0xCE,
  FILERELAY_DISPID_MIN = 0xCF,
  FILERELAY_DISPID_MAX = 0xD0,
  FILERELAY_DISPID_ORIENTATION = 0xD1,
  FILERELAY_DISPID_SFTPPORT = 0xD2,
  FILERELAY_DISPID_POSITION = 0xD3,
  FILERELAY_DISPID_SMOOTH = 0xD4,
  FILERELAY_DISPID_STYLE = 0xD5,
  FILERELAY_DISPID_MARQUEEINTERVAL = 0xD6,
  FILERELAY_DISPID_BARCOLOR = 0xD7,
  FILERELAY_DISPID_BACKGROUNDCOLOR = 0xD8,
  FILERELAY_DISPID_SMOOTHREVERSE = 0xD9,
  FILERELAY_DISPID_STEP = 0xDA,
  FILERELAY_DISPID_STATE = 0xDB,
  FILERELAY_DISPID_VISIBLE = 0xDC,
  FILERELAY_DISPID_DOCKSITE = 0xDD,
  FILERELAY_DISPID_SETDESIGNVISIBLE = 0xDE,
  FILERELAY_DISPID_ALIGNDISABLED = 0xDF,
  FILERELAY_DISPID_MOUSEINCLIENT = 0xE0,
  FILERELAY_DISPID_VISIBLEDOCKCLIENTCOUNT = 0xE1,
  FILERELAY_DISPID_USEDOCKMANAGER = 0xE2,
  FILERELAY_DISPID_DRAWTEXTBIDIMODEFLAGSREADINGONLY = 0xE3,
  FILERELAY_DISPID_INITIATEACTION = 0xE4,
  FILERELAY_DISPID_ISRIGHTTOLEFT = 0xE5,
  FILERELAY_DISPID_USERIGHTTOLEFTREADING = 0xE6,
  FILERELAY_DISPID_USERIGHTTOLEFTSCROLLBAR = 0xE7,
  FILERELAY_DISPID_EXPLICITLEFT = 0xE8,
  FILERELAY_DISPID_EXPLICITTOP = 0xE9,
  FILERELAY_DISPID_EXPLICITWIDTH = 0xEA,
  FILERELAY_DISPID_EXPLICITHEIGHT = 0xEB,
  FILERELAY_DISPID_ALIGNWITHMARGINS = 0xEC,
  FILERELAY_DISPID_SFTPUSER = 0xED,
  FILERELAY_DISPID_SETSUBCOMPONENT = 0xEE,
  FILERELAY_DISPID_DISPOSEOF = 0xEF,
  FILERELAY_DISPID_QUALIFIEDCLASSNAME = 0xF0,
  FILERELAY_DISPID_UNITSCOPE = 0xF1,
  FILERELAY_DISPID_SFTPPASSWORD = 0xF2,
  FILERELAY_DISPID_SFTPSTATUS = 0xF3,
  FILERELAY_DISPID_SFTPERRORCODE = 0xF4,
  FILERELAY_DISPID_ENABLED = -514,
  FILERELAY_DISPID_ONMOUSEENTER = 0xC9,
  FILERELAY_DISPID_ONMOUSELEAVE = 0xCA
};

typedef struct FileRelay FileRelay;
typedef struct FileRelayClassFactory FileRelayClassFactory;

/* ---- The server ---- */

/* The factory of CLSID_FileRelay; any other class: CLASS_E_CLASSNOTAVAILABLE and a null factory.
 * The factory lives as long as the library. */
FILERELAY_API HRESULT FileRelayGetClassObject(const GUID* clsid, FileRelayClassFactory** factory);
/* A new control with one reference. */
FILERELAY_API HRESULT FileRelayCreateInstance(FileRelayClassFactory* factory, FileRelay** control);
/* A non-zero lock keeps the server loaded, zero releases one such lock. */
FILERELAY_API HRESULT FileRelayLockServer(FileRelayClassFactory* factory, int32_t lock);
/* S_FALSE while a control or a lock lives, S_OK otherwise. */
FILERELAY_API HRESULT FileRelayCanUnloadNow(void);

FILERELAY_API uint32_t FileRelayAddRef(FileRelay* control);
FILERELAY_API uint32_t FileRelayRelease(FileRelay* control);
/* Releases a text or record that the library handed out. */
FILERELAY_API void FileRelayFree(void* memory);

/* ---- Error information ---- */

typedef struct FileRelayErrorInfo {
  GUID guid;         /* IID_IFileRelay */
  char* source;      /* "SFTPLibrary.FileRelay"; FileRelayFree */
  char* description; /* the error's message; FileRelayFree */
} FileRelayErrorInfo;

/* Takes the calling thread's error information: S_OK and the record, which the thread no
 * longer holds, or S_FALSE when there is none. */
FILERELAY_API HRESULT FileRelayGetErrorInfo(FileRelayErrorInfo* info);

/* ---- Connections ---- */

/* The events OnMouseEnter (0xC9) and OnMouseLeave (0xCA). */
typedef struct FileRelayEventSink {
  void* context;
  void (*Invoke)(void* context, DISPID event);
} FileRelayEventSink;

/* Property notifications: OnRequestEdit before a put (S_FALSE vetoes it), OnChanged after. */
typedef struct FileRelayPropertyNotifySink {
  void* context;
  HRESULT (*OnRequestEdit)(void* context, DISPID dispid);
  HRESULT (*OnChanged)(void* context, DISPID dispid);
} FileRelayPropertyNotifySink;

/* One event sink at a time: a second gets CONNECT_E_CANNOTCONNECT. */
FILERELAY_API HRESULT FileRelayAdviseEvents(FileRelay* control, const FileRelayEventSink* sink, uint32_t* cookie);
FILERELAY_API HRESULT FileRelayUnadviseEvents(FileRelay* control, uint32_t cookie);
FILERELAY_API HRESULT FileRelayAdvisePropertyNotify(FileRelay* control, const FileRelayPropertyNotifySink* sink,
                                                    uint32_t* cookie);
FILERELAY_API HRESULT FileRelayUnadvisePropertyNotify(FileRelay* control, uint32_t cookie);

/* ---- The window that shows the bar ---- */

typedef struct FileRelayBarHost {
  void* context;
  /* The window's class, "scope.Class"; copied. */
  const char* qualifiedClassName;
  /* A property of the bar changed (its dispid): the window reads the bar again. */
  void (*Changed)(void* context, DISPID dispid);
  /* DisposeOf: the window goes; the control no longer calls it. */
  void (*Dispose)(void* context);
  /* A transfer waits for another client's replace of its remote file to end, at the longest until
   * `until` (seconds since 1970-01-01 UTC), which is never beyond the transfer's own time-out; told again every second while it waits, so that the
   * window shows it then, and told 0 when the wait is over. The bar's properties keep their
   * values meanwhile. May be null. */
  void (*Waiting)(void* context, int64_t until);
} FileRelayBarHost;

/* Binds a window to the control's bar (a null host unbinds it). */
FILERELAY_API HRESULT FileRelayAttachBar(FileRelay* control, const FileRelayBarHost* host);
/* The mouse entered or left the window: fires OnMouseEnter or OnMouseLeave at the event sink. */
FILERELAY_API void FileRelayBarMouseEnter(FileRelay* control);
FILERELAY_API void FileRelayBarMouseLeave(FileRelay* control);

/* Accepts the server whose host key has this SHA-256 (43 characters of Base64, as "ssh-keygen -l"
 * prints it, with or without "SHA256:" in any case), in place of the known-hosts file; null or ""
 * drops the pin. Any other text is refused (DISP_E_EXCEPTION) and the pin stays as it was. */
FILERELAY_API HRESULT FileRelaySetHostKeySha256(FileRelay* control, const char* sha256);
/* The SHA-256 ("SHA256:" and Base64) of the host key that the last transfer met for the first
 * time and recorded in the known-hosts file, "" when it recorded none; FileRelayFree. */
FILERELAY_API HRESULT FileRelayGetRecordedHostKeySha256(FileRelay* control, char** sha256);
/* What the last transfer did with the copies that a replace that did not finish had left
 * beside its remote file (the earlier file put back under the name, the unfinished new files
 * left where they are), "" when it found none; FileRelayFree. */
FILERELAY_API HRESULT FileRelayGetSettledCopies(FileRelay* control, char** text);
/* What a transfer waits for, as its step watch hears it. */
typedef enum FileRelayStep {
  FILERELAY_STEP_NONE = 0,         /* nothing: the transfer is working on its own, or over */
  FILERELAY_STEP_CONNECT = 1,      /* the server to take the connection */
  FILERELAY_STEP_KEY_EXCHANGE = 2, /* the server's greeting and the key exchange, up to its host key */
  FILERELAY_STEP_LOG_ON = 3,       /* the server to take the user and password */
  FILERELAY_STEP_ANSWER = 4,       /* the server's answer to a command: a listing, a file's state, a step of the replace */
  FILERELAY_STEP_DATA = 5          /* the file's data to move on */
} FileRelayStep;

typedef struct FileRelayStepWatch {
  void* context;
  /* The transfer waits for `step` since `since`, and gives the wait up at `until` at the latest
   * (seconds since 1970-01-01 UTC; since is when the step began or the server last moved a byte
   * of the file, whichever is later). Told when the step changes and about every second while it
   * lasts, FILERELAY_STEP_NONE (and 0, 0) whenever the transfer stops waiting on the server. */
  void (*Awaiting)(void* context, int32_t step, int64_t since, int64_t until);
} FileRelayStepWatch;

/* Lets a window hear what the control's transfers wait for (a null watch stops it). */
FILERELAY_API HRESULT FileRelayWatchSteps(FileRelay* control, const FileRelayStepWatch* watch);

/* The longest time-out a transfer takes, a day: what a replace declares beside its new file is
 * bounded by it, and readers believe no note beyond that. */
#define FILERELAY_LONGEST_SERVER_TIMEOUT 86400
/* How long a transfer waits for the server, in seconds: for the connection and log-on, for the
 * answer to each of its commands, and while data stops flowing. 0 or less: the default, 60; more
 * than FILERELAY_LONGEST_SERVER_TIMEOUT is refused (DISP_E_EXCEPTION, with error information) and the
 * time-out stays as it was. */
FILERELAY_API HRESULT FileRelaySetServerTimeout(FileRelay* control, int32_t seconds);

/* ---- The members of IFileRelay, in interface order ---- */

FILERELAY_API HRESULT FileRelayStepIt(FileRelay* control);
FILERELAY_API HRESULT FileRelayStepBy(FileRelay* control, int32_t Delta);
FILERELAY_API HRESULT FileRelayGetBorderWidth(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayPutBorderWidth(FileRelay* control, int32_t value);
FILERELAY_API HRESULT FileRelayGetEnabled(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayPutEnabled(FileRelay* control, VARIANT_BOOL value);
FILERELAY_API HRESULT FileRelayGetMin(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayPutMin(FileRelay* control, int32_t value);
FILERELAY_API HRESULT FileRelayGetMax(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayPutMax(FileRelay* control, int32_t value);
FILERELAY_API HRESULT FileRelayGetOrientation(FileRelay* control, TxProgressBarOrientation* Value);
FILERELAY_API HRESULT FileRelayPutOrientation(FileRelay* control, TxProgressBarOrientation value);
FILERELAY_API HRESULT FileRelayGetPosition(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayPutPosition(FileRelay* control, int32_t value);
FILERELAY_API HRESULT FileRelayGetSmooth(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayPutSmooth(FileRelay* control, VARIANT_BOOL value);
FILERELAY_API HRESULT FileRelayGetStyle(FileRelay* control, TxProgressBarStyle* Value);
FILERELAY_API HRESULT FileRelayPutStyle(FileRelay* control, TxProgressBarStyle value);
FILERELAY_API HRESULT FileRelayGetMarqueeInterval(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayPutMarqueeInterval(FileRelay* control, int32_t value);
FILERELAY_API HRESULT FileRelayGetBarColor(FileRelay* control, OLE_COLOR* Value);
FILERELAY_API HRESULT FileRelayPutBarColor(FileRelay* control, OLE_COLOR value);
FILERELAY_API HRESULT FileRelayGetBackgroundColor(FileRelay* control, OLE_COLOR* Value);
FILERELAY_API HRESULT FileRelayPutBackgroundColor(FileRelay* control, OLE_COLOR value);
FILERELAY_API HRESULT FileRelayGetSmoothReverse(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayPutSmoothReverse(FileRelay* control, VARIANT_BOOL value);
FILERELAY_API HRESULT FileRelayGetStep(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayPutStep(FileRelay* control, int32_t value);
FILERELAY_API HRESULT FileRelayGetState(FileRelay* control, TxProgressBarState* Value);
FILERELAY_API HRESULT FileRelayPutState(FileRelay* control, TxProgressBarState value);
FILERELAY_API HRESULT FileRelayGetVisible(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayPutVisible(FileRelay* control, VARIANT_BOOL value);
FILERELAY_API HRESULT FileRelayGetDockSite(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayPutDockSite(FileRelay* control, VARIANT_BOOL value);
FILERELAY_API HRESULT FileRelaySetDesignVisible(FileRelay* control, VARIANT_BOOL Value);
FILERELAY_API HRESULT FileRelayGetAlignDisabled(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayGetMouseInClient(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayGetVisibleDockClientCount(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayGetUseDockManager(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayPutUseDockManager(FileRelay* control, VARIANT_BOOL value);
FILERELAY_API HRESULT FileRelayDrawTextBiDiModeFlagsReadingOnly(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayInitiateAction(FileRelay* control);
FILERELAY_API HRESULT FileRelayIsRightToLeft(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayUseRightToLeftReading(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayUseRightToLeftScrollBar(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayGetExplicitLeft(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayGetExplicitTop(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayGetExplicitWidth(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayGetExplicitHeight(FileRelay* control, int32_t* Value);
FILERELAY_API HRESULT FileRelayGetAlignWithMargins(FileRelay* control, VARIANT_BOOL* Value);
FILERELAY_API HRESULT FileRelayPutAlignWithMargins(FileRelay* control, VARIANT_BOOL value);
FILERELAY_API HRESULT FileRelaySetSubComponent(FileRelay* control, VARIANT_BOOL IsSubComponent);
FILERELAY_API HRESULT FileRelayDisposeOf(FileRelay* control);
/* The texts of these two: FileRelayFree. */
FILERELAY_API HRESULT FileRelayQualifiedClassName(FileRelay* control, char** Value);
FILERELAY_API HRESULT FileRelayUnitScope(FileRelay* control, char** Value);
FILERELAY_API HRESULT FileRelaySFTPUpload(FileRelay* control, const char* LocalFile, const char* RemoteFile);
FILERELAY_API HRESULT FileRelaySFTPDownload(FileRelay* control, const char* RemoteFile, const char* LocalFile);
FILERELAY_API HRESULT FileRelayPutSFTPHost(FileRelay* control, const char* value);
FILERELAY_API HRESULT FileRelayPutSFTPPort(FileRelay* control, int32_t value);
FILERELAY_API HRESULT FileRelayPutSFTPUser(FileRelay* control, const char* value);
FILERELAY_API HRESULT FileRelayPutSFTPPassword(FileRelay* control, const char* value);
/* A new copy: FileRelayFree. */
FILERELAY_API HRESULT FileRelayGetSFTPStatus(FileRelay* control, char** Value);
FILERELAY_API HRESULT FileRelayGetSFTPErrorCode(FileRelay* control, int32_t* Value);

/* ---- Late binding ---- */

#define DISPATCH_METHOD 1
#define DISPATCH_PROPERTYGET 2
#define DISPATCH_PROPERTYPUT 4

enum { FILERELAY_VT_EMPTY = 0, FILERELAY_VT_I4 = 3, FILERELAY_VT_BOOL = 11, FILERELAY_VT_STR = 30 };

typedef struct FileRelayVariant {
  uint16_t vt;
  union {
    int32_t lVal;         /* FILERELAY_VT_I4: long, enums and OLE_COLOR */
    VARIANT_BOOL boolVal; /* FILERELAY_VT_BOOL */
    char* str;            /* FILERELAY_VT_STR: in, or out from the library's heap (FileRelayFree) */
  };
} FileRelayVariant;

/* Calls the member with this dispid: a method (its in-arguments in order), a property get
 * (the value in result) or a put (one argument). An [out] value of a method comes back in
 * result. Unknown dispid or kind: DISP_E_MEMBERNOTFOUND; wrong count: DISP_E_BADPARAMCOUNT;
 * wrong type: DISP_E_TYPEMISMATCH; otherwise the member's own answer. */
FILERELAY_API HRESULT FileRelayInvoke(FileRelay* control, DISPID dispid, uint16_t flags,
                                      const FileRelayVariant* args, uint32_t argCount, FileRelayVariant* result);

#ifdef __cplusplus
}
#endif

#endif
