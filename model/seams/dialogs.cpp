#include "model/seams/dialogs.h"

#include <atomic>

namespace
{
class QuietDialogs : public Dialogs
{
public:
    void showMessage (Icon, const std::string&, const std::string&, const std::string&) override {}
    int ask (Icon, const std::string&, const std::string&, const std::vector<std::string>&) override { return -1; }
    std::string chooseFileToOpen (const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string chooseFileToSave (const std::string&, const std::string&, const std::string&) override { return {}; }
};

QuietDialogs quiet;
std::atomic<Dialogs*> current { nullptr };
} // namespace

Dialogs& dialogs()
{
    Dialogs* d = current.load (std::memory_order_acquire);
    return d != nullptr ? *d : quiet;
}

// The object is not owned: it must stay alive while it is installed and while a caller still uses
// the reference from dialogs().
void setDialogs (Dialogs* installed) { current.store (installed, std::memory_order_release); }
