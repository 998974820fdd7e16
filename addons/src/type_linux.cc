// The typing add-on: sends Enter, Ctrl+V and Ctrl+C through the XTEST
// extension to the window that has the keyboard focus.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <napi.h>

#include <initializer_list>
#include <string>

#include "module_record.h"

namespace {

struct KeyEvent {
  KeySym keysym;
  bool press;
};

Napi::Value Fail(Napi::Env env, const std::string& message) {
  Napi::Error::New(env, message).ThrowAsJavaScriptException();
  return Napi::Value();
}

// The server answers key code 0 with an X error, and Xlib's default handler
// ends the process; so a sequence with a key that is not on the keyboard map
// is not sent at all.
const char* MissingKey(Display* display,
                       std::initializer_list<KeyEvent> events) {
  for (const KeyEvent& event : events)
    if (XKeysymToKeycode(display, event.keysym) == 0)
      return XKeysymToString(event.keysym);
  return nullptr;
}

void Send(Display* display, std::initializer_list<KeyEvent> events) {
  for (const KeyEvent& event : events) {
    // Looked up again for every event, releases included. Xlib may take in
    // a changed keyboard map while it flushes, so a key may still be gone.
    KeyCode code = XKeysymToKeycode(display, event.keysym);
    if (code == 0) continue;
    XTestFakeKeyEvent(display, code, event.press ? True : False, 0);
    XFlush(display);
  }
}

// Sends the events on a display connection of its own. Returns 0, or throws
// a JavaScript Error and sends nothing when they cannot all be sent.
Napi::Value SendKeys(Napi::Env env, std::initializer_list<KeyEvent> events) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    const std::string name = XDisplayName(nullptr);
    return Fail(env, name.empty()
                         ? "cannot open the X display: DISPLAY is not set"
                         : "cannot open the X display \"" + name + "\"");
  }
  const std::string name = DisplayString(display);
  int unused;
  std::string problem;
  if (!XTestQueryExtension(display, &unused, &unused, &unused, &unused))
    problem = "the X display \"" + name + "\" has no XTEST extension";
  else if (const char* key = MissingKey(display, events))
    problem = std::string("the keyboard map of the X display \"") + name +
              "\" has no key for " + key;
  else
    Send(display, events);
  XCloseDisplay(display);
  if (!problem.empty()) return Fail(env, problem);
  return Napi::Number::New(env, 0);
}

Napi::Value CtrlChord(Napi::Env env, KeySym key) {
  return SendKeys(env, {{XK_Control_L, true},
                        {key, true},
                        {key, false},
                        {XK_Control_L, false}});
}

Napi::Value ImitateCtrlC(const Napi::CallbackInfo& info) {
  return CtrlChord(info.Env(), XK_C);
}

Napi::Value ImitateCtrlV(const Napi::CallbackInfo& info) {
  return CtrlChord(info.Env(), XK_V);
}

Napi::Value ImitateEnter(const Napi::CallbackInfo& info) {
  return SendKeys(info.Env(), {{XK_Return, true}, {XK_Return, false}});
}

Napi::Object Init(Napi::Env env, Napi::Object exports) {
  exports.Set("imitateCtrlC", Napi::Function::New(env, ImitateCtrlC));
  exports.Set("imitateCtrlV", Napi::Function::New(env, ImitateCtrlV));
  exports.Set("imitateEnter", Napi::Function::New(env, ImitateEnter));
  return exports;
}

}  // namespace

KO_REGISTER_MODULE("../src/type_linux", "TYPING", Init)
