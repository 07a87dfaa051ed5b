// Draws the pictures of the bundled data set and the frieze of the date
// slider, from the drawing plan written by make_data.py:
//
//     DrawData tools/pictures.json data
//
// Each language's frieze is drawn from its scale file in the data folder,
// read with the viewer's own loader.
#include "Frieze.h"
#include "PictureWriter.h"
#include "Pictures.h"

#include "viewer/data/Tables.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: DrawData PLAN.json DATA_FOLDER\n");
        return 2;
    }
    QFile planFile(QString::fromLocal8Bit(argv[1]));
    if (!planFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QJsonObject plan = QJsonDocument::fromJson(planFile.readAll()).object();
    const QDir data(QString::fromLocal8Bit(argv[2]));
    int failures = 0;

    for (const QJsonValue& v : plan.value(u"pictures").toArray()) {
        const QJsonObject picture = v.toObject();
        const QString path = data.filePath(picture.value(u"file").toString());
        QDir().mkpath(QFileInfo(path).path());
        QString error;
        if (!SavePicture(DrawPicture(picture), path, error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ++failures;
        }
    }

    // One frieze a language, drawn from that language's scale file.
    for (const QJsonValue& v : plan.value(u"friezes").toArray()) {
        const QJsonObject frieze = v.toObject();
        ScaleTable scale;
        LoadScale(data.filePath(frieze.value(u"scale").toString()), scale);
        QHash<QString, QColor> colours;
        const QJsonObject names = frieze.value(u"colours").toObject();
        for (auto it = names.begin(); it != names.end(); ++it)
            colours.insert(it.key(), QColor(it.value().toString()));
        const QImage ruler = DrawFrieze(scale, colours, frieze.value(u"width").toInt(), frieze.value(u"height").toInt(),
                                        frieze.value(u"left").toDouble(), frieze.value(u"right").toDouble());
        // A Windows bitmap despite the extension.
        const QString file = data.filePath(frieze.value(u"file").toString());
        if (!ruler.save(file, "BMP")) {
            std::fprintf(stderr, "cannot write the frieze %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
