/*
 * Gives the program text copy and paste and window dragging on Wayland. Clipboard borrows SDL's
 * display connection but binds its own seat, data device manager, keyboard and pointer on a
 * private event queue, so only its own dispatch calls handle their events. Keyboard and pointer
 * events matter only for their serials: set_text() needs one to claim the selection and
 * start_move() needs one to begin a move. Reading another program's selection never blocks.
 * start_read() has the sender write into a pipe, and poll_read() collects the text until end of
 * data, a size cap or a deadline. Without Wayland, open() always returns null.
 */
#include "shell/platform/sdl_wayland_clipboard.h"

#ifdef QV_HAVE_WAYLAND

#include <SDL_syswm.h>
#include <fcntl.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace qv {

namespace {

// A read that has not finished within 2000 ms of start_read() ends with no text.
constexpr uint64_t kReadWaitMs = 2000;
// Reading stops once the text reaches 1 MiB (1048576 bytes), so it can overrun by less than one
// 4096-byte chunk.
constexpr size_t kMaxReadBytes = 1 << 20;  // more is no number anyway

// The text types a selection may be read as, the preferred first.
constexpr const char* kTextTypes[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING",
                                      "TEXT", "STRING"};
// There are five types, so best == 5 means the offer has no text type.
constexpr int kTypeCount = sizeof kTextTypes / sizeof kTextTypes[0];

// What an offer can be read as: the index of its best text type, or
// kTypeCount for none.
struct OfferTypes {
    int best = kTypeCount;
};

class Clipboard : public WaylandClipboard {
  public:
    Clipboard(wl_display* display, wl_proxy* toplevel) : display_(display), toplevel_(toplevel) {}

    // Everything made from the connection is destroyed before the queue it lives on. The flush
    // sends those destroy requests out before the queue goes.
    ~Clipboard() override {
        if (read_fd_ >= 0) close(read_fd_);
        if (source_) wl_data_source_destroy(source_);
        destroy_offer(offer_);
        if (device_) wl_data_device_destroy(device_);
        if (keyboard_) wl_keyboard_destroy(keyboard_);
        if (pointer_) wl_pointer_destroy(pointer_);
        if (manager_) wl_data_device_manager_destroy(manager_);
        if (seat_) wl_seat_destroy(seat_);
        if (registry_) wl_registry_destroy(registry_);
        if (queue_) {
            wl_display_flush(display_);
            wl_event_queue_destroy(queue_);
        }
    }

    // Binds the seat and the data device manager on a queue of its own.
    bool start() {
        queue_ = wl_display_create_queue(display_);
        // Requests made through the wrapper create their objects on queue_. So the registry and
        // everything made from it later (seat, device, keyboard, pointer, offers) deliver events
        // to this queue and not to SDL's.
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
        // On failure the destructor frees whatever was made, once open() drops the object.
        if (!queue_ || !wrapper) return false;
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
        registry_ = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        static const wl_registry_listener registry_listener = {&Clipboard::global,
                                                               &Clipboard::global_remove};
        wl_registry_add_listener(registry_, &registry_listener, this);
        // The first round trip brings in the globals. Without both a seat and a data device
        // manager there is no clipboard.
        if (wl_display_roundtrip_queue(display_, queue_) < 0 || !seat_ || !manager_) return false;
        static const wl_seat_listener seat_listener = {&Clipboard::capabilities, &Clipboard::name};
        wl_seat_add_listener(seat_, &seat_listener, this);
        device_ = wl_data_device_manager_get_data_device(manager_, seat_);
        static const wl_data_device_listener device_listener = {
            &Clipboard::data_offer, &Clipboard::enter, &Clipboard::leave,
            &Clipboard::motion,     &Clipboard::drop,  &Clipboard::selection};
        wl_data_device_add_listener(device_, &device_listener, this);
        // The second round trip delivers the seat's capabilities, which create the keyboard and
        // pointer, and the current selection, if any.
        return wl_display_roundtrip_queue(display_, queue_) >= 0;
    }

    // Handles only events already read off the connection into queue_. It neither reads the socket
    // nor waits.
    void dispatch() override { wl_display_dispatch_queue_pending(display_, queue_); }

    bool set_text(const char* text) override {
        dispatch();  // the serial of the key that asked for the copy
        // Zero means no key or button serial has been seen yet, so there is no input event to tie
        // the selection to.
        if (serial_ == 0) return false;
        wl_data_source* source = wl_data_device_manager_create_data_source(manager_);
        if (!source) return false;
        static const wl_data_source_listener source_listener = {
            &Clipboard::target,       &Clipboard::send,        &Clipboard::cancelled,
            &Clipboard::drop_performed, &Clipboard::dnd_finished, &Clipboard::action};
        wl_data_source_add_listener(source, &source_listener, this);
        // Every text type names the same bytes; send() ignores which one is asked for.
        for (const char* type : kTextTypes) wl_data_source_offer(source, type);
        // The older source is destroyed only after its replacement exists. text_ keeps a copy of
        // the text for later send() calls.
        if (source_) wl_data_source_destroy(source_);
        source_ = source;
        text_ = text;
        wl_data_device_set_selection(device_, source_, serial_);
        // EAGAIN means the request is still buffered and will go out with a later flush, so it
        // counts as success.
        return wl_display_flush(display_) >= 0 || errno == EAGAIN;
    }

    // Non-null only while this program's source holds the selection; cancelled() clears source_
    // when another program copies.
    const char* own_text() const override { return source_ ? text_.c_str() : nullptr; }

    bool start_read(uint64_t now_ms) override {
        dispatch();  // the latest selection
        // Any read still running is dropped, so only one read is in progress at a time.
        if (read_fd_ >= 0) close(read_fd_);
        read_fd_ = -1;
        read_text_.clear();
        if (!offer_) return false;
        const auto* types = static_cast<const OfferTypes*>(wl_data_offer_get_user_data(offer_));
        // Fails when the clipboard is empty (a null selection offer) or when the offer has none of
        // the five text types.
        if (!types || types->best >= kTypeCount) return false;
        int fds[2];
        // Both pipe ends are non-blocking and close-on-exec, and only the read end is kept.
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
        wl_data_offer_receive(offer_, kTextTypes[types->best], fds[1]);
        wl_display_flush(display_);
        close(fds[1]);  // the sender holds its own end: its close ends the text
        read_fd_ = fds[0];
        // For example, now_ms 10000 gives a deadline of 12000.
        read_deadline_ = now_ms + kReadWaitMs;
        return true;
    }

    // Returns null while the sender may still write. Otherwise it returns the gathered text, with
    // complete telling whether it is whole. With no read running it returns the last text with
    // complete false.
    const std::string* poll_read(uint64_t now_ms, bool& complete) override {
        complete = false;
        if (read_fd_ < 0) return &read_text_;
        char chunk[4096];
        for (;;) {
            const ssize_t n = read(read_fd_, chunk, sizeof chunk);
            if (n > 0) {
                read_text_.append(chunk, static_cast<size_t>(n));
                // Below the cap the loop reads again at once, so one call drains everything the
                // pipe holds.
                if (read_text_.size() < kMaxReadBytes) continue;
                complete = true;  // too long for a number: the caller says so
            } else if (n == 0) {
                complete = true;
            } else if (errno == EINTR) {
                continue;
            } else if (errno == EAGAIN && now_ms < read_deadline_) {
                return nullptr;  // more to come
            }
            break;
        }
        close(read_fd_);
        read_fd_ = -1;
        if (!complete) read_text_.clear();  // a failed or late sender: nothing
        return &read_text_;
    }

    void start_move() override {
        dispatch();  // the serial of the press
        if (!toplevel_ || press_serial_ == 0) return;
        // xdg_toplevel.move(seat, serial): SDL holds the xdg-shell proxy.
        constexpr uint32_t kXdgToplevelMove = 5;
        // Raw marshalling sends the request on SDL's xdg_toplevel proxy with this seat and the
        // latest press serial.
        wl_proxy_marshal(toplevel_, kXdgToplevelMove, seat_, press_serial_);
        wl_display_flush(display_);
    }

  private:
    static Clipboard* self(void* data) { return static_cast<Clipboard*>(data); }
    void saw(uint32_t serial) { serial_ = serial; }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version) {
        Clipboard* c = self(data);
        // Only the first seat and the first data device manager are bound, at versions capped at 4
        // and 3, which match the listener tables here.
        if (!c->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
            c->seat_ = static_cast<wl_seat*>(
                wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 4u)));
        else if (!c->manager_ && std::strcmp(interface, wl_data_device_manager_interface.name) == 0)
            c->manager_ = static_cast<wl_data_device_manager*>(wl_registry_bind(
                registry, name, &wl_data_device_manager_interface, std::min(version, 3u)));
    }
    static void global_remove(void*, wl_registry*, uint32_t) {}

    static void capabilities(void* data, wl_seat* seat, uint32_t caps) {
        Clipboard* c = self(data);
        // The keyboard and pointer are each created once, the first time the seat reports them.
        if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !c->keyboard_) {
            c->keyboard_ = wl_seat_get_keyboard(seat);
            static const wl_keyboard_listener keyboard_listener = {
                &Clipboard::keymap,    &Clipboard::key_enter, &Clipboard::key_leave,
                &Clipboard::key,       &Clipboard::modifiers, &Clipboard::repeat_info};
            wl_keyboard_add_listener(c->keyboard_, &keyboard_listener, c);
        }
        if ((caps & WL_SEAT_CAPABILITY_POINTER) && !c->pointer_) {
            c->pointer_ = wl_seat_get_pointer(seat);
            static const wl_pointer_listener pointer_listener = {
                &Clipboard::pointer_enter, &Clipboard::pointer_leave, &Clipboard::pointer_motion,
                &Clipboard::button, &Clipboard::axis,
                nullptr, nullptr, nullptr, nullptr, nullptr};  // seat version 4: never sent
            wl_pointer_add_listener(c->pointer_, &pointer_listener, c);
        }
    }
    static void name(void*, wl_seat*, const char*) {}

    // The keymap fd is closed at once, since no keymap is used.
    static void keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
    static void key_enter(void* data, wl_keyboard*, uint32_t serial, wl_surface*, wl_array*) {
        self(data)->saw(serial);
    }
    static void key_leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
    static void key(void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t, uint32_t) {
        self(data)->saw(serial);
    }
    static void modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t,
                          uint32_t) {}
    static void repeat_info(void*, wl_keyboard*, int32_t, int32_t) {}

    static void pointer_enter(void*, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t,
                              wl_fixed_t) {}
    static void pointer_leave(void*, wl_pointer*, uint32_t, wl_surface*) {}
    static void pointer_motion(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void button(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t,
                       uint32_t state) {
        self(data)->saw(serial);
        // Presses and releases both update serial_, but only a press can start a move.
        if (state == WL_POINTER_BUTTON_STATE_PRESSED) self(data)->press_serial_ = serial;
    }
    static void axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}

    // Offers to this connection: each one's types are noted as they are
    // announced; only the current selection's offer is kept (to be
    // destroyed when it changes).
    static void data_offer(void*, wl_data_device*, wl_data_offer* offer) {
        static const wl_data_offer_listener offer_listener = {&Clipboard::offer_type,
                                                              &Clipboard::source_actions,
                                                              &Clipboard::offer_action};
        // Each offer gets a heap OfferTypes as its user data, and destroy_offer() frees it.
        wl_data_offer_add_listener(offer, &offer_listener, new OfferTypes);
    }
    static void offer_type(void* data, wl_data_offer*, const char* type) {
        auto* types = static_cast<OfferTypes*>(data);
        // Only a type earlier in kTextTypes than the best so far can replace it. "TEXT" then
        // "text/plain" gives best 1, and a later "STRING" leaves it at 1.
        for (int i = 0; i < types->best; ++i)
            if (std::strcmp(type, kTextTypes[i]) == 0) types->best = i;
    }
    static void source_actions(void*, wl_data_offer*, uint32_t) {}
    static void offer_action(void*, wl_data_offer*, uint32_t) {}
    static void destroy_offer(wl_data_offer* offer) {
        if (!offer) return;
        delete static_cast<OfferTypes*>(wl_data_offer_get_user_data(offer));
        wl_data_offer_destroy(offer);
    }
    static void enter(void*, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
                      wl_data_offer* offer) {
        // Drag-and-drop offers are not used, so each one is freed on arrival.
        destroy_offer(offer);
    }
    static void leave(void*, wl_data_device*) {}
    static void motion(void*, wl_data_device*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void drop(void*, wl_data_device*) {}
    static void selection(void* data, wl_data_device*, wl_data_offer* offer) {
        Clipboard* c = self(data);
        // The previous selection's offer is freed. A null offer means the clipboard is empty, and
        // start_read() then fails.
        destroy_offer(c->offer_);
        c->offer_ = offer;
    }

    static void target(void*, wl_data_source*, const char*) {}
    static void send(void* data, wl_data_source*, const char*, int32_t fd) {
        const std::string& text = self(data)->text_;
        size_t done = 0;
        // Writes until all bytes are out, retrying on EINTR and giving up on a zero or failed
        // write. Closing fd tells the reader the text has ended.
        while (done < text.size()) {
            const ssize_t n = write(fd, text.data() + done, text.size() - done);
            if (n <= 0 && errno != EINTR) break;
            if (n > 0) done += static_cast<size_t>(n);
        }
        close(fd);
    }
    // Another program's copy replaced this one.
    static void cancelled(void* data, wl_data_source* source) {
        Clipboard* c = self(data);
        // source_ is cleared only if it is still the current source, so own_text() stops returning
        // the text. The source is destroyed either way.
        if (c->source_ == source) c->source_ = nullptr;
        wl_data_source_destroy(source);
    }
    static void drop_performed(void*, wl_data_source*) {}
    static void dnd_finished(void*, wl_data_source*) {}
    static void action(void*, wl_data_source*, uint32_t) {}

    wl_display* display_;
    wl_proxy* toplevel_;  // the window's xdg_toplevel (SDL's)
    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_data_device_manager* manager_ = nullptr;
    wl_data_device* device_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    wl_data_source* source_ = nullptr;
    wl_data_offer* offer_ = nullptr;
    // The serial of the latest key-focus entry, key or button event; it stays 0 until one arrives.
    uint32_t serial_ = 0;
    uint32_t press_serial_ = 0;  // of the latest button press
    std::string text_;
    int read_fd_ = -1;  // the pipe another program's text comes through
    uint64_t read_deadline_ = 0;
    std::string read_text_;
};

}  // namespace

std::unique_ptr<WaylandClipboard> WaylandClipboard::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // SDL_VERSION fills info.version, which SDL_GetWindowWMInfo needs. Any window system other
    // than Wayland gets no clipboard.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    auto clipboard = std::make_unique<Clipboard>(
        info.info.wl.display, reinterpret_cast<wl_proxy*>(info.info.wl.xdg_toplevel));
    // A failed start returns null, and destroying the object frees what start() made.
    if (!clipboard->start()) return nullptr;
    return clipboard;
}

}  // namespace qv

#else

namespace qv {

// Builds without Wayland support have no clipboard here, so open() always returns null.
std::unique_ptr<WaylandClipboard> WaylandClipboard::open(SDL_Window*) { return nullptr; }

}  // namespace qv

#endif
