/*
 * Writes a JSON description of the requested screens to the config file, each at 96 dpi with a
 * pixel ratio of 1. Only after a successful write does it point the offscreen platform at that
 * file.
 */
#include "support/offscreen_screens.h"

#include <QFile>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

bool useOffscreenScreens(const QString &configPath, const QList<OffscreenScreen> &screens)
{
    QStringList described;
    for (const OffscreenScreen &screen : screens)
        described.append(u"{\"name\": \"%1\", \"x\": %2, \"y\": %3, \"width\": %4, \"height\": %5, "
                         "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}"_s
                             .arg(screen.name)
                             .arg(screen.geometry.x())
                             .arg(screen.geometry.y())
                             .arg(screen.geometry.width())
                             .arg(screen.geometry.height()));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly)
        || file.write((u"{\"screens\": ["_s + described.join(u", "_s) + u"]}"_s).toUtf8()) < 0)
        return false;
    file.close();
    // Goes into the environment because the platform is chosen when the QApplication starts, e.g.
    // path s.json gives "offscreen:configfile=s.json".
    qputenv("QT_QPA_PLATFORM", (u"offscreen:configfile="_s + configPath).toLocal8Bit());
    return true;
}
