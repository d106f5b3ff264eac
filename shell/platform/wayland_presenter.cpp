#include "shell/platform/wayland_presenter.h"

#include <cstdio>
#include <cstring>

#ifdef QV_HAVE_WAYLAND_PRESENTER

#include <SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "shell/platform/platform.h"
#include "shell/platform/wayland_damage.h"
#include "viewporter-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace qv {

namespace {

// Milliseconds between tries while the compositor still holds both buffers.
constexpr int kRetryMs = 8;

// Shared memory of `bytes`, mapped here; -1 when there is none.
int shared_memory(size_t bytes, void** mapped) {
    const int fd = memfd_create("quorvel-window", MFD_CLOEXEC);
    if (fd < 0) return -1;
    if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        close(fd);
        return -1;
    }
    *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (*mapped == MAP_FAILED) {
        close(fd);
        return -1;
    }
    return fd;
}

// One wl_shm buffer and what it lacks of the canvas.
struct ShmBuffer {
    wl_buffer* buffer = nullptr;
    uint32_t* pixels = nullptr;
    size_t bytes = 0;
    int width = 0;
    bool busy = false;  // the compositor holds it
    DamageList behind;

    ShmBuffer() = default;
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;
    ~ShmBuffer() {
        if (buffer) wl_buffer_destroy(buffer);
        if (pixels) munmap(pixels, bytes);
    }

    // Zero (black, or transparent in ARGB) as made: untouched pages take no
    // memory here.
    bool make(wl_shm* shm, int w, int h, uint32_t format) {
        bytes = static_cast<size_t>(w) * h * 4;
        void* mapped = nullptr;
        const int fd = shared_memory(bytes, &mapped);
        if (fd < 0) return false;
        pixels = static_cast<uint32_t*>(mapped);
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes));
        buffer = wl_shm_pool_create_buffer(pool, 0, w, h, w * 4, format);
        wl_shm_pool_destroy(pool);
        close(fd);
        width = w;
        static const wl_buffer_listener listener = {&ShmBuffer::released};
        if (buffer) wl_buffer_add_listener(buffer, &listener, this);
        return buffer != nullptr;
    }

    static void released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; }
};

struct Output {
    wl_output* output = nullptr;
    uint32_t name = 0;
    int scale = 1;
    int pending_scale = 1;
};

class Presenter : public WaylandScreen {
  public:
    Presenter(SDL_Window* window, wl_display* display, wl_surface* parent)
        : window_(window), display_(display), parent_(parent) {}

    ~Presenter() override {
        buffers_.clear();
        retired_.clear();
        parent_buffer_.reset();
        if (viewport_) wp_viewport_destroy(viewport_);
        if (subsurface_) wl_subsurface_destroy(subsurface_);
        if (surface_) wl_surface_destroy(surface_);
        for (Output& o : outputs_) let_go(o.output);
        if (viewporter_) wp_viewporter_destroy(viewporter_);
        if (subcompositor_) wl_subcompositor_destroy(subcompositor_);
        if (compositor_) wl_compositor_destroy(compositor_);
        if (shm_) wl_shm_destroy(shm_);
        if (registry_) wl_registry_destroy(registry_);
        if (queue_) {
            wl_display_flush(display_);
            wl_event_queue_destroy(queue_);
        }
    }

    // Binds what it needs on a queue of its own (SDL dispatches only its
    // own) and places the subsurface, with no buffer yet.
    bool start(char* error, size_t error_size) {
        queue_ = wl_display_create_queue(display_);
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
        if (!queue_ || !wrapper) return fail("no event queue", error, error_size);
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
        registry_ = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        static const wl_registry_listener listener = {&Presenter::global, &Presenter::global_remove};
        wl_registry_add_listener(registry_, &listener, this);
        // The globals, then what the outputs say of themselves.
        if (wl_display_roundtrip_queue(display_, queue_) < 0 ||
            wl_display_roundtrip_queue(display_, queue_) < 0)
            return fail("the compositor does not answer", error, error_size);
        if (!compositor_ || !subcompositor_ || !shm_)
            return fail(!shm_ ? "the compositor offers no wl_shm"
                              : !compositor_ ? "the compositor offers no wl_compositor"
                                             : "the compositor offers no wl_subcompositor",
                        error, error_size);
        surface_ = wl_compositor_create_surface(compositor_);
        subsurface_ = wl_subcompositor_get_subsurface(subcompositor_, surface_, parent_);
        if (!surface_ || !subsurface_) return fail("no subsurface", error, error_size);
        static const wl_surface_listener surface_listener = {&Presenter::enter, &Presenter::leave};
        wl_surface_add_listener(surface_, &surface_listener, this);
        wl_subsurface_set_position(subsurface_, 0, 0);
        wl_subsurface_set_desync(subsurface_);  // its commits show without the window's
        // Every pointer event goes through to the window's surface, SDL's.
        wl_region* none = wl_compositor_create_region(compositor_);
        wl_surface_set_input_region(surface_, none);
        wl_region_destroy(none);
        if (viewporter_) viewport_ = wp_viewporter_get_viewport(viewporter_, surface_);
        wl_display_flush(display_);
        return true;
    }

    int compositor_scale() const override {
        int best = 1;
        for (const Output& o : outputs_) best = std::max(best, o.scale);
        return best;
    }

    void set_window_scale(int window_scale) override { window_scale_ = std::max(window_scale, 1); }

    bool show(const Bitmap& canvas, const Rect* rects, int count, char* error,
              size_t error_size) override {
        take_events();
        for (ShmBuffer& b : buffers_)
            for (int i = 0; i < count; ++i) b.behind.add(rects[i]);
        if (count > 0) screen_behind_ = true;
        const int scale = output_scale();
        if (buffers_.empty() || scale != drawn_scale_) {
            if (!make_buffers(scale, canvas.width, canvas.height))
                return fail("no shared memory for the window", error, error_size);
            screen_behind_ = true;
        }
        if (!screen_behind_) return true;
        ShmBuffer* spare = nullptr;
        for (ShmBuffer& b : buffers_)
            if (!b.busy) spare = &b;
        if (!spare) return true;  // shown once the compositor gives one back
        const int px = window_scale_ * drawn_scale_;
        for (int i = 0; i < spare->behind.count(); ++i)
            copy_scaled(canvas, spare->behind[i], px, spare->pixels, spare->width);
        wl_surface_attach(surface_, spare->buffer, 0, 0);
        for (int i = 0; i < spare->behind.count(); ++i) {
            const Rect& r = spare->behind[i];
            if (wl_surface_get_version(surface_) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
                wl_surface_damage_buffer(surface_, r.x * px, r.y * px, r.w * px, r.h * px);
            else
                wl_surface_damage(surface_, r.x * window_scale_, r.y * window_scale_,
                                  r.w * window_scale_, r.h * window_scale_);
        }
        spare->behind.clear();
        spare->busy = true;
        wl_surface_set_buffer_scale(surface_, drawn_scale_);
        if (viewport_)
            wp_viewport_set_destination(viewport_, canvas.width * window_scale_,
                                        canvas.height * window_scale_);
        wl_surface_commit(surface_);
        retired_.clear();  // the buffers of the last scale are no longer shown
        screen_behind_ = false;
        if (!mapped_ && !map(canvas.width * window_scale_, canvas.height * window_scale_))
            return fail("cannot show the window", error, error_size);
        if (wl_display_flush(display_) < 0 && errno != EAGAIN)
            return fail("the compositor's connection is lost", error, error_size);
        return true;
    }

    void lost() override {
        for (ShmBuffer& b : buffers_) b.behind.add(Rect{0, 0, kWindowWidth, kWindowHeight});
        screen_behind_ = true;
    }

    int show_again_in() override {
        take_events();
        if (mapped_ && !buffers_.empty() && output_scale() != drawn_scale_) return 0;
        if (!screen_behind_) return -1;
        for (const ShmBuffer& b : buffers_)
            if (!b.busy) return 0;
        return kRetryMs;
    }

    const char* name() const override { return "Wayland shared memory"; }

  private:
    static bool fail(const char* what, char* error, size_t error_size) {
        std::snprintf(error, error_size, "%s", what);
        return false;
    }
    static Presenter* self(void* data) { return static_cast<Presenter*>(data); }

    // The compositor names every output object of the client in the enter
    // and leave events of every surface, SDL's too (its window is destroyed
    // after this), and SDL reads the user data of each: an output object is
    // never destroyed here, only left without data on SDL's queue, inert
    // until the connection closes.
    static void let_go(wl_output* output) {
        wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(output), nullptr);
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(output), nullptr);
    }

    // Handles what SDL's reading of the connection brought for this
    // queue. It never reads the connection itself: events read here for
    // SDL's queue would wait there undispatched, and SDL would answer from
    // stale state meanwhile (a paste from a selection already replaced).
    void take_events() { wl_display_dispatch_queue_pending(display_, queue_); }

    // The largest scale among the outputs the window is on; before it is on
    // any, among all of them.
    int output_scale() const {
        int best = 0;
        for (const Output& o : outputs_)
            if (std::find(entered_.begin(), entered_.end(), o.output) != entered_.end())
                best = std::max(best, o.scale);
        return best > 0 ? best : compositor_scale();
    }

    // Two buffers at `scale`, each lacking the whole canvas; those of the
    // previous scale are kept until the new one is shown.
    bool make_buffers(int scale, int width, int height) {
        retired_ = std::move(buffers_);
        buffers_ = std::vector<ShmBuffer>(2);
        const int px = window_scale_ * scale;
        for (ShmBuffer& b : buffers_) {
            if (!b.make(shm_, width * px, height * px, WL_SHM_FORMAT_XRGB8888)) {
                buffers_.clear();
                return false;
            }
            b.behind.add_all(width, height);
        }
        drawn_scale_ = scale;
        return true;
    }

    // Maps the window: a fixed size and client-side decoration asked for,
    // then the window's surface given its blank buffer. The sizes are
    // committed before the decoration is asked for again, as SDL asked for
    // it before the sizes were set and a tiling compositor decides from them.
    bool map(int width, int height) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_WAYLAND &&
            info.info.wl.xdg_toplevel) {
            xdg_toplevel_set_min_size(info.info.wl.xdg_toplevel, width, height);
            xdg_toplevel_set_max_size(info.info.wl.xdg_toplevel, width, height);
            wl_surface_commit(parent_);
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            // The answer comes in a configure, sent when the compositor is
            // next idle, which SDL acknowledges: the window is mapped only
            // after that, so that it is mapped undecorated.
            wl_display_roundtrip_queue(display_, queue_);
            wl_display_roundtrip_queue(display_, queue_);
            SDL_PumpEvents();
        }
        parent_buffer_ = std::make_unique<ShmBuffer>();
        if (!parent_buffer_->make(shm_, width, height, WL_SHM_FORMAT_ARGB8888)) return false;
        wl_surface_attach(parent_, parent_buffer_->buffer, 0, 0);
        wl_surface_damage(parent_, 0, 0, width, height);
        wl_surface_commit(parent_);
        mapped_ = true;
        return true;
    }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version) {
        Presenter* p = self(data);
        auto bind = [&](const wl_interface* which, uint32_t most) {
            return wl_registry_bind(registry, name, which, std::min(version, most));
        };
        if (!p->compositor_ && std::strcmp(interface, wl_compositor_interface.name) == 0)
            p->compositor_ = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
        else if (!p->subcompositor_ && std::strcmp(interface, wl_subcompositor_interface.name) == 0)
            p->subcompositor_ = static_cast<wl_subcompositor*>(bind(&wl_subcompositor_interface, 1));
        else if (!p->shm_ && std::strcmp(interface, wl_shm_interface.name) == 0)
            p->shm_ = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
        else if (!p->viewporter_ && std::strcmp(interface, wp_viewporter_interface.name) == 0)
            p->viewporter_ = static_cast<wp_viewporter*>(bind(&wp_viewporter_interface, 1));
        else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
            Output o;
            o.output = static_cast<wl_output*>(bind(&wl_output_interface, 2));
            o.name = name;
            static const wl_output_listener listener = {
                &Presenter::geometry, &Presenter::mode, &Presenter::done, &Presenter::scale,
                nullptr, nullptr};  // name and description: version 4 only
            wl_output_add_listener(o.output, &listener, p);
            p->outputs_.push_back(o);
        }
    }
    static void global_remove(void* data, wl_registry*, uint32_t name) {
        Presenter* p = self(data);
        for (auto it = p->outputs_.begin(); it != p->outputs_.end(); ++it) {
            if (it->name != name) continue;
            p->entered_.erase(std::remove(p->entered_.begin(), p->entered_.end(), it->output),
                              p->entered_.end());
            let_go(it->output);
            p->outputs_.erase(it);
            return;
        }
    }

    Output* find(wl_output* output) {
        for (Output& o : outputs_)
            if (o.output == output) return &o;
        return nullptr;
    }
    static void geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t,
                         const char*, const char*, int32_t) {}
    static void mode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
    static void scale(void* data, wl_output* output, int32_t factor) {
        if (!data) return;  // let go
        if (Output* o = self(data)->find(output)) o->pending_scale = std::max(factor, 1);
    }
    static void done(void* data, wl_output* output) {
        if (!data) return;
        if (Output* o = self(data)->find(output)) o->scale = o->pending_scale;
    }
    static void enter(void* data, wl_surface*, wl_output* output) {
        Presenter* p = self(data);
        if (std::find(p->entered_.begin(), p->entered_.end(), output) == p->entered_.end())
            p->entered_.push_back(output);
    }
    static void leave(void* data, wl_surface*, wl_output* output) {
        Presenter* p = self(data);
        p->entered_.erase(std::remove(p->entered_.begin(), p->entered_.end(), output),
                          p->entered_.end());
    }

    SDL_Window* window_;
    wl_display* display_;
    wl_surface* parent_;  // SDL's
    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_subcompositor* subcompositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    wp_viewporter* viewporter_ = nullptr;
    wl_surface* surface_ = nullptr;
    wl_subsurface* subsurface_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    std::vector<Output> outputs_;
    std::vector<wl_output*> entered_;  // the outputs the window is on
    std::vector<ShmBuffer> buffers_;
    std::vector<ShmBuffer> retired_;
    std::unique_ptr<ShmBuffer> parent_buffer_;
    int window_scale_ = 1;
    int drawn_scale_ = 1;
    bool mapped_ = false;
    bool screen_behind_ = true;  // the screen lacks changes of the canvas
};

}  // namespace

bool WaylandScreen::wanted() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "wayland") == 0;
}

std::unique_ptr<WaylandScreen> WaylandScreen::open(SDL_Window* window, char* error,
                                                   size_t error_size) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) {
        std::snprintf(error, error_size, "not a Wayland window: %s", SDL_GetError());
        return nullptr;
    }
    auto p = std::make_unique<Presenter>(window, info.info.wl.display, info.info.wl.surface);
    if (!p->start(error, error_size)) return nullptr;
    return p;
}

}  // namespace qv

#else  // built without the Wayland protocols: SDL's own drawing serves

namespace qv {

bool WaylandScreen::wanted() { return false; }

std::unique_ptr<WaylandScreen> WaylandScreen::open(SDL_Window*, char* error, size_t error_size) {
    std::snprintf(error, error_size, "built without the Wayland presenter");
    return nullptr;
}

}  // namespace qv

#endif
