// Adds favourites to the store in a folder, as another window of the program would:
// add_favourites <settings folder> <name prefix> <count>. Exits 1 if any was not stored.
#include "favourites/slots.h"
#include "platform/messages.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

// Declines every overwrite: only free slots are taken.
class DecliningMessages final : public MessageBoxes
{
public:
    MessageAnswer show(const Message& message) override
    {
        failed = failed || message.buttons != MessageButtons::YesNo;
        return MessageAnswer::No;
    }
    bool failed = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    SettingsStore store(arguments[1]);
    DecliningMessages messages;
    bool allStored = true;
    for (int i = 1; i <= arguments[3].toInt(); ++i) {
        const QString name = arguments[2] + QString::number(i);
        allStored =
            addFavourite(name, QStringLiteral("^1") + name.left(1), messages, store).has_value() && allStored;
    }
    return allStored && !messages.failed ? 0 : 1;
}
