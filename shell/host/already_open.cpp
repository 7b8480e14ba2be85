/*
 * Builds a small window with a heading, a text and a close button, and runs the GTK main loop
 * until it is closed. The button and the title bar both lead to the window's destruction, whose
 * signal ends the loop.
 */
#include "already_open.hpp"

#include "gobject_ptr.hpp"

namespace klackerlo {

namespace {

void onDestroy(GtkWidget*, gpointer) {
  gtk_main_quit();
}

// Sends the same close request as the title bar; no handler stops it, so GTK destroys the window.
void onClose(GtkButton*, gpointer window) {
  gtk_window_close(GTK_WINDOW(window));
}

}  // namespace

int showAlreadyOpen(const std::string& title, GdkPixbuf* icon,
                    const std::function<void(GtkWindow*, const std::string&)>& attach) {
  // This reference keeps the object valid after GTK drops its own when the window is destroyed.
  GObjectPtr<GtkWidget> window(GTK_WIDGET(g_object_ref_sink(gtk_window_new(GTK_WINDOW_TOPLEVEL))));
  GtkWindow* w = GTK_WINDOW(window.get());
  gtk_window_set_title(w, title.c_str());
  gtk_window_set_position(w, GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(w, FALSE);
  if (icon != nullptr)
    gtk_window_set_icon(w, icon);

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 16);
  gtk_container_set_border_width(GTK_CONTAINER(box), 28);
  GtkWidget* heading = gtk_label_new(nullptr);
  // Escaping keeps characters such as "&" in the heading from breaking the markup.
  g_autofree char* markup = g_markup_printf_escaped("<big><b>%s</b></big>", kAlreadyOpenHeading);
  gtk_label_set_markup(GTK_LABEL(heading), markup);
  gtk_label_set_xalign(GTK_LABEL(heading), 0);
  GtkWidget* text = gtk_label_new(kAlreadyOpenText);
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(text), 48);
  gtk_label_set_xalign(GTK_LABEL(text), 0);
  GtkWidget* button = gtk_button_new_with_label("Schließen");
  gtk_widget_set_halign(button, GTK_ALIGN_END);
  g_signal_connect(button, "clicked", G_CALLBACK(onClose), w);
  gtk_box_pack_start(GTK_BOX(box), heading, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), text, FALSE, FALSE, 0);
  gtk_box_pack_end(GTK_BOX(box), button, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(w), box);
  g_signal_connect(w, "destroy", G_CALLBACK(onDestroy), nullptr);

  gtk_widget_show_all(window.get());
  // With the focus here, Enter or Space closes the window.
  gtk_widget_grab_focus(button);
  gtk_window_present(w);
  // Must come before gtk_main, which returns only once the window is gone.
  if (attach)
    attach(w, std::string(kAlreadyOpenHeading) + " " + kAlreadyOpenText);
  gtk_main();
  return 0;
}

}  // namespace klackerlo
