#include "WindowTree.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&free)>;

// The reply, or none when the request failed (the window gone); its error is dropped. The error
// is read through its address once the reply call has set it: an argument's order is not.
template <class Reply> Owned<Reply> owned(Reply* reply, xcb_generic_error_t** error) {
  free(*error);
  *error = nullptr;
  return Owned<Reply>(reply, &free);
}

} // namespace

WindowTree::WindowTree(const QString& display) {
  connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
  if (xcb_connection_has_error(connection_)) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

WindowTree::~WindowTree() { xcb_disconnect(connection_); }

QList<qulonglong> WindowTree::shownWithName() const {
  QList<qulonglong> found;
  if (!xcb_connection_has_error(connection_)) search(root_, found);
  return found;
}

QList<qulonglong> WindowTree::shownPopups() const {
  QList<qulonglong> found;
  if (xcb_connection_has_error(connection_)) return found;
  const std::vector<xcb_window_t> children = childrenOf(root_);
  std::vector<xcb_get_window_attributes_cookie_t> states;
  for (const xcb_window_t child : children)
    states.push_back(xcb_get_window_attributes(connection_, child));
  xcb_generic_error_t* error = nullptr;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto state = owned(xcb_get_window_attributes_reply(connection_, states[i], &error), &error);
    if (state && state->map_state == XCB_MAP_STATE_VIEWABLE && state->override_redirect)
      found.append(children[i]);
  }
  return found;
}

std::vector<xcb_window_t> WindowTree::childrenOf(xcb_window_t parent) const {
  xcb_generic_error_t* error = nullptr;
  const auto tree =
      owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), &error), &error);
  if (!tree) return {};
  const xcb_window_t* first = xcb_query_tree_children(tree.get());
  return {first, first + xcb_query_tree_children_length(tree.get())};
}

void WindowTree::search(xcb_window_t parent, QList<qulonglong>& found) const {
  const std::vector<xcb_window_t> children = childrenOf(parent);
  // Every child's state and name asked at once, then read: one wait for the server, not two a
  // window. A name's first four bytes tell whether it has one. WM_NAME only, as xdotool reads it:
  // the window manager's own mapped window bears only _NET_WM_NAME.
  std::vector<xcb_get_window_attributes_cookie_t> states;
  std::vector<xcb_get_property_cookie_t> names;
  for (const xcb_window_t child : children) {
    states.push_back(xcb_get_window_attributes(connection_, child));
    names.push_back(
        xcb_get_property(connection_, 0, child, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1));
  }
  xcb_generic_error_t* error = nullptr;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto state = owned(xcb_get_window_attributes_reply(connection_, states[i], &error), &error);
    const auto name = owned(xcb_get_property_reply(connection_, names[i], &error), &error);
    if (state && state->map_state == XCB_MAP_STATE_VIEWABLE && name && name->value_len > 0)
      found.append(children[i]);
  }
  for (const xcb_window_t child : children)
    search(child, found);
}
