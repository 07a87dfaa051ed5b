#pragma once

#include "common/Language.h"
#include "editor/FileKind.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

class IniFile;
class QAction;
class QColorDialog;
class QFileDialog;
class QFrame;
class QKeyEvent;
class QListView;
class QMenu;
class TEditorGrid;
class TLanguageMenu;
class TOpenPictureDialog;

// The window of Tessaron, the editor of the data files: one file at a time
// in a grid, one row per section, each row written back to its file as soon
// as the user leaves it (there is no "save" command).
//
// Controls, menu items and handlers keep the names the program has always
// given them; rows are the grid's data rows, counted from 0 below the header.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const QString& programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    const QString& programFolder() const { return m_programFolder; }
    // The folder opened files are in cannot be written: the first change
    // offers to copy its data set into `folder` and goes on in the copy.
    // Empty (the default) when the folder is writable.
    void setDataCopyFolder(const QString& folder) { m_dataCopyFolder = folder; }

    // Controls.
    QFrame* Panel1;
    TEditorGrid* StringGrid1;
    QListView* ListBox1; // hidden: the section names in date order (a QStringListModel)

    QMenu* Fichier1;
    QAction* OuvrirDonnes1;
    QAction* Quitter1;
    QMenu* Ed1;
    QAction* Insreraprs2;
    QAction* Supprimerligne1;
    QAction* Choisircouleur1;
    QAction* ChoisirImage2;
    QAction* ChoisirLienBiosphre1;
    QAction* ChoisirImagePalo2;
    QAction* ChoisirLienPalo1;
    QAction* ChoisirfichierEchelle1;
    QAction* ChoisirFichierEvnement1;
    QAction* EditerlefichierEchelle1;
    QAction* EditerlefichierEvnement1;
    QMenu* PopupMenu1;
    QAction* Insreraprs1;
    QAction* Supprimer1;
    QAction* Choisircouleur2;
    QAction* Choisirimage1;
    QAction* ChoisirlienBiosphre2;
    QAction* ChoisirImagePalo1;
    QAction* ChoisirlienPalo2;
    QAction* ChoisirFichierEchelle2;
    QAction* ChoisirfichierEvnement2;
    QAction* EditerlefichierEchelle2;
    QAction* EditerlefichierEvnement2;
    TLanguageMenu* Langue1; // "Langue": the language switched at once, kept for the next runs

    TOpenPictureDialog* OpenPictureDialog1;
    QColorDialog* ColorDialog1 = nullptr;
    QFileDialog* OpenDialog1;
    QFileDialog* OpenDialog2;

    // State. All three files may be open at once; the grid shows one.
    std::unique_ptr<IniFile> ScaleIni;
    std::unique_ptr<IniFile> EventIni;
    std::unique_ptr<IniFile> CatalogueIni;
    TFileKind FileKind = TFileKind::Scale;
    bool RowModified = false; // a key was pressed since the last write-back
    int EditedRow = 0;        // the row of the cell being edited
    QString SectionName;      // the row's section name in the file, as the row was selected

    // Opening files and filling the grid.
    void OpenCatalogue();
    void OpenScaleFile(const QString& name);
    void OpenEventFile(const QString& name);
    void LoadGrid(IniFile* ini);
    void FitColumns();
    void UpdateMenus();
    // Writes a row back to the open file; raises IniWriteError or
    // RowNameTaken when it cannot, and CellValueRefused, writing nothing,
    // when a changed cell does not read as its column's kind.
    void SaveRow(int row);

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormResize();
    bool FormClose();
    void StringGrid1KeyDown(QKeyEvent* event);
    void StringGrid1KeyPress(QChar& Key);
    void StringGrid1SetEditText(int ACol, int ARow, const QString& Value);
    void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
    void Insreraprs1Click();
    void Supprimer1Click();
    void Choisircouleur1Click();
    void Choisirimage1Click(QObject* Sender);
    void ChoisirLienBiosphre1Click(QObject* Sender);
    void ChoisirfichierEchelle1Click(QObject* Sender);
    void EditerlefichierEchelle1Click();
    void EditerlefichierEvnement1Click();
    void OuvrirDonnes1Click();
    void Quitter1Click();
    void Langue1Choose(Language language);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createDialogs();
    // The texts of the window in the language in use, written at its making
    // and again at every change of language.
    void retranslate();
    // "Editeur Quelmar - <the file open> -".
    void showTitle();
    void placeWindow(int attempts);
    void openFile(TFileKind kind, const QString& name);
    IniFile* currentIni() const;
    QString folder() const;
    // What the user wanted to do when the pending row had to be written.
    enum class TRowWriteFor { Move, OpenFile, Quit };
    // Writes the pending row if a key was pressed. When it cannot be written,
    // asks whether to abandon its changes: false when the user keeps editing.
    bool savePendingRow(TRowWriteFor purpose = TRowWriteFor::Move);
    // After the pending row could not be written (`error` says why): asks
    // whether to abandon its changes, naming the row and its changed columns,
    // and abandons them on OK. True when they were abandoned.
    bool offerToAbandonRow(const QString& error, TRowWriteFor purpose);
    // The write that follows a choice from a dialog; a failure leaves the
    // row pending so that the next move or closing tries again.
    void saveChosenRow(int row);
    void rememberSelectedRow(int row);
    // The stored name of a file the user chose: relative to the program folder.
    QString storedNameOf(const QString& chosenFile) const;
    // A file chosen in `dialog`, from `directory`, under `title` with the
    // row's name for its %1, stored into `column` of the current row, which is
    // written at once.
    void chooseFileForCell(QFileDialog* dialog, const QString& directory, const QString& title, int column);
    // The scale or event file named by the current catalogue row, opened
    // once the pending row is written.
    void openDataSetFile(TFileKind kind);
    // The same question, asked once the grid's own handling of a move is over.
    void offerToAbandonRowLater(const QString& error);
    // The titles of the columns of the pending row that differ from its file.
    QStringList changedColumnsOfPendingRow() const;

    // Before a change is written: true when the files may be written, after
    // the user has accepted the copy of a read-only data set (and it was
    // made); false when the change must be dropped.
    bool mayWriteData();
    // The same, asked once the grid's own handling of a move is over; the
    // pending row is then written, or dropped.
    void offerDataCopyLater();
    // Forgets a pending row that will not be written: the grid shows its
    // file again, the current cell kept.
    void dropPendingRow();
    // Opens the same files again from the copy of the data set in `folder`.
    void moveToDataCopy(const QString& folder);
    // True when the row differs from what its file holds and has a name.
    bool rowNeedsWriting(int row) const;

    QString m_programFolder;
    QString m_openName; // the stored name of the file in the grid, null before the first
    QString m_dataCopyFolder;
    bool m_copyQuestionPending = false;
    bool m_shown = false;
    bool m_abandonQuestionPending = false;
    // The selected row's cells when it was selected or last written: a row
    // left unchanged is not written again.
    int m_selectedRow = 0;
    QStringList m_selectedCells;
    // What the columns of the open file hold, measured when it was opened.
    ColumnContent m_columnContent{};
};
