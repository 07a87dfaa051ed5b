/*
 * Builds the credits window and fills its read-only text box from the credits file of the bundled
 * data set for the current language. FormCreate reads the file once in the constructor and again
 * at every change of language once m_made is set. A file that cannot be read is reported through
 * ShowException, and the window is still made.
 */
#include "viewer/windows/QuelmarU4.h"

#include "common/BundledDataSet.h"
#include "common/RegularFile.h"
#include "common/Translations.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/controls/WindowPlacement.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/text/RtfReader.h"

#include <QEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <stdexcept>

TQuelmarRTF::TQuelmarRTF(const QString& programFolder, QWidget* parent)
    : QDialog(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("QuelmarRTF"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(317, 370);

    ScrewPanel1 = new TScrewPanel(this);
    ScrewPanel1->setObjectName(QStringLiteral("ScrewPanel1"));
    ScrewPanel1->setGeometry(0, 0, 317, 370);
    ScrewPanel1->setMargin(4);
    ScrewPanel1->setScrewSize(4);

    RichEdit1 = new QTextEdit(ScrewPanel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(26, 24, 265, 289);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFont(DesignFont(QStringLiteral("Arial"), 13));

    Button1 = new QPushButton(ScrewPanel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(121, 329, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();

    // Errors are caught here, so construction goes on to set m_made.
    try {
        FormCreate();
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    }
    // Set only after the first read, because retranslate runs earlier in the constructor and must
    // not read the file before then.
    m_made = true;
}

void TQuelmarRTF::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TQuelmarRTF::retranslate()
{
    setWindowTitle(tr("Crédits"));
    Button1->setText(tr("OK"));
    // A change of language picks another data set's credits, so the file is read again.
    if (m_made) {
        try {
            FormCreate();
        } catch (const std::exception& e) {
            ShowException(QString::fromUtf8(e.what()));
        }
    }
}

void TQuelmarRTF::FormCreate()
{
    // The credits of the bundled data set in the language in use.
    const QString path = BundledDataSetOf(LanguageCode(CurrentLanguage()), m_programFolder).credits;
    const RegularFileContent file = ReadRegularFile(path, CreditsFileMaxBytes);
    // A refusal, such as a file that is not regular or is too large, is reported by name before
    // any other failure.
    const QString refusal = FileRefusalText(path, file.result, CreditsFileMaxBytes);
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    // Any result other than Read that left the refusal text empty still ends in an error naming
    // the file.
    if (file.result != FileReadResult::Read)
        throw std::runtime_error(tr("Impossible d'ouvrir le fichier %1").arg(path).toStdString());
    // Credits are a page or two: the reader keeps a long text to what a
    // window can lay out at once, and says so at its end.
    if (RtfReader::read(file.bytes, *RichEdit1->document())) {
        QTextCursor end(RichEdit1->document());
        end.movePosition(QTextCursor::End);
        end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        end.insertText(ShortenedText());
    }
    RichEdit1->moveCursor(QTextCursor::Start); // shown from its first line
}

QString TQuelmarRTF::ShortenedText()
{
    return tr("(Texte raccourci : le fichier est trop long pour être affiché en entier.)");
}

void TQuelmarRTF::showEvent(QShowEvent* e)
{
    // Centred on the screen at every showing.
    if (!e->spontaneous())
        CentreOnScreen(this);
    QDialog::showEvent(e);
}
