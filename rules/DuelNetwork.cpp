/*
 * Loads the network plugin on the first call and hands out the same pointer from then on; a failed
 * load is kept as null and not tried again.
 */
#include "DuelNetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>

using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcDuelNet, "rilmavos.duelnet")

} // namespace

const DuelNetModule *LoadDuelNetModule()
{
    // Beside the media module: the same place from the program in the build tree as installed.
    static const DuelNetModule *const module = [] {
        const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                                             + QStringLiteral(RILMAVOS_NETDUEL_MODULE_PATH));
        // The loader goes at the end of this block, but its destructor does not unload the
        // library, so the instance stays valid.
        QPluginLoader loader(path);
        QObject *const instance = loader.instance();
        const DuelNetModule *loaded = qobject_cast<DuelNetModule *>(instance);
        if (!loaded)
            qCWarning(lcDuelNet).noquote() << u"No duel across the network: cannot load %1: %2"_s.arg(
                path, instance ? u"it is not this version's network module"_s : loader.errorString());
        return loaded;
    }();
    return module;
}
