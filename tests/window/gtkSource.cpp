// A GTK window at the screen's top-left corner from which its arguments, URIs, can be dragged. It
// offers more than three types, proposes to move the files, and prints how the drag goes.
#include <gtk/gtk.h>

#include <iostream>

namespace {

void say(const char* line) {
    std::cout << line << std::endl;
}

gboolean onMap() {
    say("ready");
    return FALSE;
}

void onAction(GdkDragContext* /*drag*/, GdkDragAction action) {
    if (action != 0) {
        say(action == GDK_ACTION_COPY ? "action copy" : "action other");
    }
}

void onBegin(GtkWidget* /*window*/, GdkDragContext* drag) {
    g_signal_connect(drag, "action-changed", G_CALLBACK(onAction), nullptr);
    say("begun");
}

void onGet(GtkWidget* /*window*/, GdkDragContext* /*drag*/, GtkSelectionData* data, guint /*info*/,
           guint /*time*/, char** uris) {
    gtk_selection_data_set_uris(data, uris);
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 100, 100);
    gtk_window_move(GTK_WINDOW(window), 0, 0);

    gtk_drag_source_set(window, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_MOVE);
    gtk_drag_source_add_text_targets(window);
    gtk_drag_source_add_uri_targets(window);
    g_signal_connect(window, "map-event", G_CALLBACK(onMap), nullptr);
    g_signal_connect(window, "drag-begin", G_CALLBACK(onBegin), nullptr);
    g_signal_connect(window, "drag-data-get", G_CALLBACK(onGet), argv + 1);
    g_signal_connect_swapped(window, "drag-data-delete", G_CALLBACK(say), g_strdup("deleted"));
    g_signal_connect_swapped(window, "drag-end", G_CALLBACK(say), g_strdup("ended"));

    gtk_widget_show(window);
    gtk_main();
}
