// A top-level window of the given size at the origin, for the overlay's X11 tests: prints its id,
// then keeps it until stdin closes. With "fullscreen" it asks the window manager for fullscreen
// before it maps; the lines "fullscreen on" and "fullscreen off" on stdin ask for it or give it up
// later; with "border" the window has a 1-pixel X border around its size. Every key pressed in the
// window is printed as "key 0x<keysym>".
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Asks the server for the atom of a name and waits for the reply. The 0 lets the server create an
// atom it does not know yet. The reply is allocated by xcb and freed here; without one the result
// is XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return value;
}

// The first keysym of each keycode, as the server maps them.
struct Keymap {
    xcb_keycode_t first = 0;
    int perCode = 0;
    xcb_get_keyboard_mapping_reply_t* reply = nullptr;

    // Fetches the table once for the whole keycode range, so a later change of layout is not seen.
    // The count includes both ends: 8 to 255 makes 248 codes, which fits the 8-bit argument.
    Keymap(xcb_connection_t* connection) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        first = setup->min_keycode;
        reply = xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, first,
                                     static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
            nullptr);
        // Without a reply perCode stays 0, and keysym() then answers 0 for any code.
        perCode = reply ? reply->keysyms_per_keycode : 0;
    }
    ~Keymap() { std::free(reply); }
    // The table is flat, with perCode entries for each keycode in turn. With first 8 and perCode
    // 7, keycode 38 starts at (38 - 8) * 7 = 210. Only that first entry is used, so modifiers held
    // with the key do not change the result. A code outside the table gives 0.
    std::uint32_t keysym(xcb_keycode_t code) const {
        if (!reply || code < first || perCode == 0) {
            return 0;
        }
        const int index = (code - first) * perCode;
        if (index >= xcb_get_keyboard_mapping_keysyms_length(reply)) {
            return 0;
        }
        return xcb_get_keyboard_mapping_keysyms(reply)[index];
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string option = argc == 4 ? argv[3] : "";
    if ((argc != 3 && argc != 4) || (argc == 4 && option != "fullscreen" && option != "border")) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT [fullscreen|border]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(connection)) {
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const auto width = static_cast<std::uint16_t>(std::atoi(argv[1]));
    const auto height = static_cast<std::uint16_t>(std::atoi(argv[2]));
    // The server reads these values in the order of the mask bits, lowest first: the background
    // pixel, then the event mask.
    const std::uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_KEY_PRESS};
    // X draws the border outside width and height, so a window 800 wide covers 802 pixels.
    const std::uint16_t border = option == "border" ? 1 : 0;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height, border,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t fullscreen = atom(connection, "_NET_WM_STATE_FULLSCREEN");
    // Before mapping, a client may set this state on its own window. Afterwards the property
    // belongs to the window manager, and the change has to be requested by message, as the loop
    // below does.
    if (option == "fullscreen") {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, 1,
                            &fullscreen);
    }
    const std::string name = "game";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(name.size()), name.data());
    xcb_map_window(connection, window);
    xcb_flush(connection);
    // Used only as a round trip: the reply arrives once the server has handled the requests before
    // it, so the window exists by the time its id is printed. A flush alone would just send them.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const Keymap keymap(connection);
    std::printf("%u\n", window);
    // Into a pipe stdout is buffered, and the starting process waits for this line.
    std::fflush(stdout);

    std::string pending;
    pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(connection), POLLIN, 0}};
    for (;;) {
        // Empties xcb's own queue before sleeping. Events may have been read from the socket along
        // with an earlier reply, and poll() would not report those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit marks events sent by another client; masking it off lets synthetic key
            // presses count as well.
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
                std::printf("key 0x%x\n", keymap.keysym(press->detail));
                std::fflush(stdout);
            }
            std::free(event);
        }
        // Ends the program when the server is gone or poll() fails.
        if (xcb_connection_has_error(connection) || poll(fds, 2, -1) < 0) {
            break;
        }
        // A closed pipe may report POLLHUP without POLLIN, so both lead to the read. If neither is
        // set, the X connection woke the loop and its events are taken at the top.
        if ((fds[0].revents & (POLLIN | POLLHUP)) == 0) {
            continue;
        }
        char buffer[256];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        // 0 means stdin was closed, which is how the owner ends this process.
        if (got <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        // One read may bring several commands or part of one; an unfinished line waits in pending
        // for the next read. The erase is the loop's step, so it also runs after the continue for
        // an unknown line.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            if (line != "fullscreen on" && line != "fullscreen off") {
                continue;
            }
            // The window manager's way (EWMH): a message to the root, 1 to add, 0 to remove.
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = state;
            message.data.data32[0] = line == "fullscreen on" ? 1 : 0;
            message.data.data32[1] = fullscreen;
            // Names the sender as a normal application. Field 2 stays 0 because only one state is
            // changed.
            message.data.data32[3] = 1;
            xcb_send_event(connection, 0, screen->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
            // The loop goes back to sleep in poll(), so without this the request could remain in
            // xcb's buffer.
            xcb_flush(connection);
        }
    }
    xcb_disconnect(connection);
    return 0;
}
