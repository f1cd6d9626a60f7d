#pragma once

#include "app/runtime/settings_store.h"

namespace vclock::qt {

// The settings file $XDG_CONFIG_HOME/<app>.conf (~/.config by default) in
// the text of ini_text.h, read afresh each time (so hand edits are seen),
// only when it is a regular file. Every write replaces it whole or not at
// all (file_replacement.h); a link stays a link and leads to the file
// written, also where none was yet. A file that is no text (NUL bytes, too
// large) is kept aside under a timestamped name and a fresh one holds its
// lines that are. Failures are not reported: the clock runs on.
class QtSettingsStore final : public SettingsStore {
public:
    // Removes what interrupted writes to the program's own file left behind.
    QtSettingsStore();

    std::string read(const std::string& app, const std::string& section, const std::string& key) override;
    void write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value) override;
};

}  // namespace vclock::qt
