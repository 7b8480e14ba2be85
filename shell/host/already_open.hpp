// The window of a start that finds its data folder held by another Klackerlo it cannot
// raise (one of another login, or one that does not answer): it says so in German and
// touches no file, neither the stores nor the web view's data.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace klackerlo {

/// The sentence the window shows.
inline constexpr const char* kAlreadyOpenHeading = "Klackerlo ist schon offen.";
inline constexpr const char* kAlreadyOpenText =
    "Ein anderes Klackerlo-Fenster benutzt gerade dieselben Daten, vielleicht bei einer "
    "anderen Anmeldung. Übe dort weiter, oder schließe es und starte Klackerlo dann noch "
    "einmal.";

/// Shows the window until it is closed; GTK must be initialised. attach, when given, sees
/// the window and its whole text before the event loop runs. Answers the exit status.
int showAlreadyOpen(const std::string& title, GdkPixbuf* icon,
                    const std::function<void(GtkWindow*, const std::string&)>& attach);

}  // namespace klackerlo
