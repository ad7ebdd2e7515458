// The model menu's file tasks on an SD card under a test root: a model file
// deleted with its pictures but never the loaded one, the loaded model or a
// model folder renamed, a model copied beside itself as "_cpy" or into
// another folder; byte-identical copies, refusals with their codes, the
// saver's permission given back, paths kept inside the model area.
#include "model/model_fixture.h"
#include "tasks_files/tasks_files_fixture.h"
#include "frame/klx_copyerrors.h"
#include "frame/klx_renameerrors.h"
#include "sim/csimboard.h"
#include "tasks/klx_modelcopy.h"
#include "tasks/klx_modeldelete.h"
#include "tasks/klx_modelrename.h"
#include "vorn_filetree.h"
#include "vorn_fullmedium.h"
#include "vorn_powercut.h"

namespace {
using VT = KLX_VornTask;

// The reports without the notices of the files written on the way (their
// byte count, the checksum line of "Vornstate.xml").
QList<QPair<unsigned, QString>> Notices(const QList<QPair<unsigned, QString>>& reports) {
  // Builds a new list in the original order and keeps every other report, duplicates included, so
  // the tests compare only what the task itself reported; an empty input gives an empty list.
  QList<QPair<unsigned, QString>> out;
  for (const auto& r : reports)
    if (r.first != 0x515CC && r.first != 0x42602) out << r;
  return out;
}
// Short names for the task numbers that the rows carry in their "task" column and that Card::Run
// dispatches on; kFailed is what every refused task is expected to return.
constexpr int kDelete = VT::KLX_TASK_MOD_DELETE;
constexpr int kRename = VT::KLX_TASK_MOD_RENAME;
constexpr int kCopy = VT::KLX_TASK_MOD_COPY;
constexpr int kFailed = KLX_Error;
// The single report that aCopyWithoutRoom accepts, whichever way the card runs out of room.
constexpr unsigned kCopyNoRoom = 0x2400A;
// The model file's writer: no room for a save, a write cut short.
constexpr unsigned kModelNoSpace = 0x21503;
constexpr unsigned kModelShortWrite = 0x2150E;
}  // namespace

// Each slot builds a fresh Card, lays out its files under the test root, lets through only the
// codes it expects, runs one task, and then checks the result, the reports, the files, the loaded
// model and the saver's flags.
class ModelFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each file entry is a path, a colon, then the file's content; in "after", a content of "-"
  // means the file must not exist. "before" is what LayFiles writes, and "after" is what FilesNow
  // must find.
  void fileTasks_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("para1");
    QTest::addColumn<QStringList>("texts");  // text 1, 2, 3
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("model");  // name, folder, type afterwards
    QTest::addColumn<QString>("loaded");     // the loaded model's folder, empty: the plane folder

    // The loaded model is Racer in the plane folder; its own folder is empty.
    const QStringList racer{"Racer", "", "1"};
    // Racer's folder, where the rows put their files; the loaded model's folder is left empty,
    // which stands for this folder.
    const QString plane = "/Vorn/Model/Plane/";
    // Both of Hawk's pictures go with Hawk.xml, but the loaded model's picture with a similar path
    // stays; a successful delete reports nothing.
    QTest::newRow("delete: another model with its pictures")
        << kDelete << 1 << QStringList{"Hawk", "", "/Vorn/Model/Plane"}
        << QStringList{plane + "Hawk.xml:h", plane + "Pictures/Hawk.png:p", plane + "Pictures/Hawk.gif:g",
                       plane + "Pictures/Racer.png:r"}
        << 0 << QStringList{}
        << QStringList{plane + "Hawk.xml:-", plane + "Pictures/Hawk.png:-", plane + "Pictures/Hawk.gif:-",
                       plane + "Pictures/Racer.png:r"}
        << racer << QString();
    // Refused with code 0x23007 and no text, and the file is left with its content.
    QTest::newRow("delete: the loaded model stays")
        << kDelete << 1 << QStringList{"Racer", "", "/Vorn/Model/Plane"} << QStringList{plane + "Racer.xml:m"}
        << kFailed << QStringList{"23007 "} << QStringList{plane + "Racer.xml:m"} << racer << QString();
    // An empty folder still matches, because the loaded model's stored folder is empty as well.
    QTest::newRow("delete: the loaded model stays, its folder not given")
        << kDelete << 1 << QStringList{"Racer", "", ""} << QStringList{plane + "Racer.xml:m"} << kFailed
        << QStringList{"23007 "} << QStringList{plane + "Racer.xml:m"} << racer << QString();
    // Only a matching name and folder together protect a model: Racer in Mine is deleted, and its
    // picture is kept.
    QTest::newRow("delete: the loaded model's name in another folder, its pictures stay")
        << kDelete << 0 << QStringList{"Racer", "", "/Vorn/Model/Mine"}
        << QStringList{"/Vorn/Model/Mine/Racer.xml:o", "/Vorn/Model/Mine/Pictures/Racer.png:p"} << 0 << QStringList{}
        << QStringList{"/Vorn/Model/Mine/Racer.xml:-", "/Vorn/Model/Mine/Pictures/Racer.png:p"} << racer << QString();
    // A folder outside /Vorn/Model is refused with 0x2300a before anything is deleted.
    QTest::newRow("delete: a folder outside the model area")
        << kDelete << 0 << QStringList{"System", "", "/Vorn/System"} << QStringList{"/Vorn/System/System.xml:s"}
        << kFailed << QStringList{"2300a Model path outside the model area"}
        << QStringList{"/Vorn/System/System.xml:s"} << racer << QString();
    // The "../" steps lead to /Vorn/System/System.xml, and that path gets the same refusal as a
    // foreign folder.
    QTest::newRow("delete: a name that climbs out")
        << kDelete << 1 << QStringList{"../../System/System", "", ""} << QStringList{"/Vorn/System/System.xml:s"}
        << kFailed << QStringList{"2300a Model path outside the model area"}
        << QStringList{"/Vorn/System/System.xml:s"} << racer << QString();

    // Renaming the loaded model moves its picture too: Hawk.gif ends up with Racer.gif's content
    // "racer", and the older Hawk.gif is overwritten. The loaded model's name becomes Hawk while
    // its folder and type stay.
    QTest::newRow("rename: the loaded model, its picture replacing an older one")
        << kRename << 0 << QStringList{"Hawk", "/Vorn/Model/Plane", ""}
        << QStringList{plane + "Racer.xml:m", plane + "Pictures/Racer.gif:racer", plane + "Pictures/Hawk.gif:older"}
        << 0 << QStringList{"43507 Old model file is removed!", "43506 Model is renamed in @" + plane + "Pictures/Hawk"}
        << QStringList{plane + "Racer.xml:-", plane + "Pictures/Racer.gif:-", plane + "Pictures/Hawk.gif:racer"}
        << QStringList{"Hawk", "", "1"} << QString();
    // A rename onto an existing name fails without any report, and both files keep their content.
    QTest::newRow("rename: to a name in use changes nothing and says nothing")
        << kRename << 0 << QStringList{"Hawk", "/Vorn/Model/Plane", ""}
        << QStringList{plane + "Racer.xml:m", plane + "Hawk.xml:h"} << kFailed << QStringList{}
        << QStringList{plane + "Racer.xml:m", plane + "Hawk.xml:h"} << racer << QString();
    // The "loaded" column puts Racer in a folder whose name has a non-ASCII letter; the new folder
    // comes back with "@", which fileTasks replaces with the root.
    QTest::newRow("rename: in a folder whose name is UTF-8")
        << kRename << 0 << QStringList{"Hawk", "/Vorn/Model/Gl\u00e4ser", ""}
        << QStringList{"/Vorn/Model/Gl\u00e4ser/Racer.xml:m"} << 0
        << QStringList{"43507 Old model file is removed!",
                       "43506 Model is renamed in @/Vorn/Model/Gl\u00e4ser/Pictures/Hawk"}
        << QStringList{"/Vorn/Model/Gl\u00e4ser/Racer.xml:-"} << QStringList{"Hawk", "@/Vorn/Model/Gl\u00e4ser", "1"}
        << "/Vorn/Model/Gl\u00e4ser";
    // With para1 1 the folder itself is renamed: texts[0] is the new name and texts[1] the old
    // one. Because the loaded model lived in Mine, its stored folder follows to New.
    QTest::newRow("rename: the folder of the loaded model")
        << kRename << 1 << QStringList{"New", "Mine", "Mine"} << QStringList{"/Vorn/Model/Mine/Racer.xml:m"} << 0
        << QStringList{"43507 Model folder renamed!", "43506 Model is renamed in New"}
        << QStringList{"/Vorn/Model/Mine/Racer.xml:-", "/Vorn/Model/New/Racer.xml:m"}
        << QStringList{"Racer", "@/Vorn/Model/New", "1"} << "/Vorn/Model/Mine";
    // A folder rename onto an existing folder fails silently, and nothing from Mine is merged into
    // New.
    QTest::newRow("rename: a folder to a name in use")
        << kRename << 1 << QStringList{"New", "Mine", ""}
        << QStringList{"/Vorn/Model/Mine/a.xml:1", "/Vorn/Model/New/b.xml:2"} << kFailed << QStringList{}
        << QStringList{"/Vorn/Model/Mine/a.xml:1", "/Vorn/Model/New/b.xml:2", "/Vorn/Model/New/a.xml:-"} << racer << QString();
    // Here Racer in Mine is not the loaded one, so the rename is refused with 0x23509 and no
    // Hawk.xml appears there.
    QTest::newRow("rename: told another folder, its model and picture stay")
        << kRename << 0 << QStringList{"Hawk", "/Vorn/Model/Mine", ""}
        << QStringList{plane + "Racer.xml:m", "/Vorn/Model/Mine/Racer.xml:o", "/Vorn/Model/Mine/Pictures/Racer.png:p"}
        << kFailed << QStringList{"23509 Folder does not hold the loaded model"}
        << QStringList{plane + "Racer.xml:m", "/Vorn/Model/Mine/Racer.xml:o", "/Vorn/Model/Mine/Pictures/Racer.png:p",
                       "/Vorn/Model/Mine/Hawk.xml:-"}
        << racer << QString();
    // A name containing '*' is refused with 0x23508, under the same text as a path outside the
    // model area, and no file is created.
    QTest::newRow("rename: a name the card cannot hold")
        << kRename << 0 << QStringList{"Hawk*", "/Vorn/Model/Plane", ""} << QStringList{plane + "Racer.xml:m"}
        << kFailed << QStringList{"23508 Model path outside the model area"}
        << QStringList{plane + "Racer.xml:m", plane + "Hawk*.xml:-"} << racer << QString();
    // The check against the loaded model ignores letter case, so "RACER" is refused like "Racer",
    // and both files stay.
    QTest::newRow("delete: the loaded model written in other letters")
        << kDelete << 1 << QStringList{"RACER", "", "/Vorn/Model/Plane"}
        << QStringList{plane + "Racer.xml:m", plane + "RACER.xml:m"} << kFailed << QStringList{"23007 "}
        << QStringList{plane + "Racer.xml:m", plane + "RACER.xml:m"} << racer << QString();
    // The "Plane" folder is tied to a model type, so renaming it is refused with 0x23508.
    QTest::newRow("rename: a type folder keeps its name")
        << kRename << 1 << QStringList{"Planes", "Plane", ""} << QStringList{plane + "Racer.xml:m"} << kFailed
        << QStringList{"23508 Model path outside the model area"} << QStringList{plane + "Racer.xml:m"} << racer << QString();

    // The content includes CR LF and a 0x01 byte, so an equal "after" entry shows a byte-identical
    // copy; the picture is not copied.
    QTest::newRow("copy: beside the source, without pictures")
        << kCopy << 1 << QStringList{"Racer", "", ""}
        << QStringList{plane + "Racer.xml:<modelfile>\r\n\x01", plane + "Pictures/Racer.png:p"} << 0
        << QStringList{} << QStringList{plane + "Racer_cpy.xml:<modelfile>\r\n\x01", plane + "Pictures/Racer_cpy.png:-"}
        << racer << QString();
    // An existing _cpy file is refused with 0x24004 and not overwritten, and no second "_cpy"
    // suffix is tried.
    QTest::newRow("copy: beside a copy that exists")
        << kCopy << 1 << QStringList{"Racer", "", ""} << QStringList{plane + "Racer.xml:m", plane + "Racer_cpy.xml:c"}
        << kFailed << QStringList{"24004 "} << QStringList{plane + "Racer_cpy.xml:c", plane + "Racer_cpy_cpy.xml:-"}
        << racer << QString();
    // With para1 0, texts[1] is the target folder and texts[2] is the source; the copy keeps its
    // name and the source stays.
    QTest::newRow("copy: into another folder")
        << kCopy << 0 << QStringList{"Racer", "/Vorn/Model/Mine", "/Vorn/Model/Plane"}
        << QStringList{plane + "Racer.xml:m", "/Vorn/Model/Mine/Other.xml:o"} << 0 << QStringList{}
        << QStringList{"/Vorn/Model/Mine/Racer.xml:m", plane + "Racer.xml:m"} << racer << QString();
    // A model with the same name in the target folder is refused with 0x24004, and that file keeps
    // its content.
    QTest::newRow("copy: into a folder that holds the model")
        << kCopy << 0 << QStringList{"Racer", "/Vorn/Model/Mine", "/Vorn/Model/Plane"}
        << QStringList{plane + "Racer.xml:m", "/Vorn/Model/Mine/Racer.xml:o"} << kFailed << QStringList{"24004 "}
        << QStringList{"/Vorn/Model/Mine/Racer.xml:o", plane + "Racer.xml:m"} << racer << QString();
    // A missing target folder is refused with 0x24007, and no folder or file is created.
    QTest::newRow("copy: into a folder that is not there")
        << kCopy << 0 << QStringList{"Racer", "/Vorn/Model/Nowhere", "/Vorn/Model/Plane"}
        << QStringList{plane + "Racer.xml:m"} << kFailed << QStringList{"24007 "}
        << QStringList{"/Vorn/Model/Nowhere/Racer.xml:-"} << racer << QString();
    // With para1 2 and no folders given, Heli is found in /Vorn/Model/Helicopter and copied beside
    // itself there.
    QTest::newRow("copy: from the folder of the type")
        << kCopy << 2 << QStringList{"Heli", "", ""} << QStringList{"/Vorn/Model/Helicopter/Heli.xml:h"} << 0
        << QStringList{} << QStringList{"/Vorn/Model/Helicopter/Heli_cpy.xml:h"} << racer << QString();
    // A target outside the model area is refused with 0x24009, and nothing is written to
    // /Vorn/System.
    QTest::newRow("copy: out of the model area")
        << kCopy << 1 << QStringList{"Racer", "/Vorn/System", ""} << QStringList{plane + "Racer.xml:m"} << kFailed
        << QStringList{"24009 Model path outside the model area"} << QStringList{"/Vorn/System/Racer.xml:-"} << racer << QString();
  }
  void fileTasks() {
    QFETCH(int, task);
    QFETCH(int, para1);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, before);
    QFETCH(int, result);
    QFETCH(QStringList, reports);
    QFETCH(QStringList, after);
    QFETCH(QStringList, model);
    QFETCH(QString, loaded);
    // Each row gets its own Card, so the database state and the files from one row never reach the
    // next.
    Card card;
    // Overrides the empty folder that Card sets; the row's folder is prefixed with the root, as
    // the task would see it.
    if (!loaded.isEmpty())
      card.fx.db.KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelFolder(card.Root() + loaded, AtomicDirSet, false);
    QVERIFY(LayFiles(card.Root(), before));
    VornErrorWatch errors;
    // Lists every refusal code that any row expects; a row's actual reports are then compared
    // exactly on the next lines.
    errors.Expect({0x23007, 0x2300A, 0x23508, 0x23509, 0x24004, 0x24007, 0x24009});
    QCOMPARE(card.Run(task, para1, texts), result);
    // ReportLines renders each report as its hex code, a space, then the text, with the root
    // written as "@", so a report with no text reads "23007 ".
    QCOMPARE(ReportLines(Notices(errors.TakeReports()), card.Root()), reports);
    // FilesNow reads the listed paths back in the rows' form, so the list equals "after" only when
    // every content matches and every "-" file is absent.
    QCOMPARE(FilesNow(card.Root(), after), after);
    // The "model" column may write the root as "@"; after the replacement, "@/Vorn/Model/New"
    // compares with the full stored folder.
    QCOMPARE(card.Model(), QStringList(model).replaceInStrings("@", card.Root()));
    // Only for a successful rename of the loaded model, where texts[1] holds the model's folder.
    if (task == kRename && para1 == 0 && result == 0) {
      // The new file and "Vornstate.xml" naming it are written before the
      // old file goes.
      const QString folder = card.Root() + texts[1] + "/";
      QVERIFY(ReadAll(folder + texts[0] + ".xml").contains("<Modelname>" + texts[0].toUtf8() + "</Modelname>"));
      QVERIFY(ReadAll(card.Root() + "/Vorn/Vornstate/Vornstate.xml").contains("<Modelname>" + texts[0].toUtf8() + "</Modelname>"));
    }
    // The saver may write again; a model renamed is written under its new name.
    QVERIFY(card.fx.db.KLX_DataBaseManagerGetSetVornPropertiesSaveModelData(false, AtomicDirGet));
    // A task counts as renamed when the model itself was renamed, or when its folder was. Row 102:
    // loaded "/Vorn/Model/Mine" ends with "/Mine" = texts[1], so it counts. A failed rename, a
    // delete or a copy never counts.
    const bool renamed = task == kRename && result == 0 && (para1 == 0 || loaded.endsWith("/" + texts[1]));
    // Both modify flags are raised exactly when the loaded model was renamed, so the saver then
    // writes it under its new name; any other row leaves them down.
    QCOMPARE(card.fx.db.KLX_DataBaseManagerGetModelModifyFlag(), renamed);
    QCOMPARE(card.fx.db.KLX_DataBaseManagerGetVornModifyFlag(), renamed);
  }

  // A copy the card has no room for, with what a save of the current model
  // asks for left over, is refused as such: the screen names the full card,
  // and the model folder holds what it held (no copy, no part of one).
  void aCopyWithoutRoom_data() {
    QTest::addColumn<qint64>("free");    // the card's free bytes; -1: as prepared (8 GiB)
    QTest::addColumn<qint64>("writes");  // what the copy's writes find room for; -1: all
    // The size of Hawk.xml as laid out below, 57344 bytes; the third row gives this plus 400 KiB,
    // room for the copy alone.
    constexpr qint64 kModel = 56 * 1024;
    QTest::newRow("a card with 20 KiB free") << qint64(20 * 1024) << qint64(-1);
    QTest::newRow("a card with 4 KiB free") << qint64(4 * 1024) << qint64(-1);
    QTest::newRow("room for the copy, none left for a save after it") << kModel + 400 * 1024 << qint64(-1);
    // The card keeps its prepared free space, but writes to Hawk_cpy stop with ENOSPC after 30000
    // of the 57344 bytes, so the card fills partway through the copy.
    QTest::newRow("the card fills during the copy") << qint64(-1) << qint64(30000);
  }
  void aCopyWithoutRoom() {
    QFETCH(qint64, free);
    QFETCH(qint64, writes);
    Card c;
    const QString plane = "/Vorn/Model/Plane/";
    // Hawk.xml is the 56 KiB copy source; Racer.xml is only there as the loaded model.
    QVERIFY(LayFiles(c.Root(), {plane + "Racer.xml:m", plane + "Hawk.xml:" + QString(56 * 1024, QLatin1Char('h'))}));
    if (free >= 0) {
      // A card of at least 256 MiB, the program's least, nearly full.
      QFile filler(c.Root() + "/Vorn/filler.bin");
      // The 256 MiB filler gives the card its used bytes, and SetCardFree then sets the free count
      // to the row's value.
      QVERIFY(filler.open(QIODevice::WriteOnly) && filler.resize(256LL << 20) && SetCardFree(c.Root(), free));
    }
    // A snapshot of the model tree, used to prove the refused copy left no file and no partial
    // file behind.
    const QStringList before = VornFileTree(c.Root() + "/Vorn/Model");
    VornErrorWatch errors;
    errors.Expect(kCopyNoRoom);
    {
      // Scoped so the full-medium condition ends before the checks read files.
      std::unique_ptr<VornFullMedium> full;
      if (writes >= 0) full.reset(new VornFullMedium(writes, ENOSPC, "Hawk_cpy"));
      QCOMPARE(c.Run(kCopy, 1, {"Hawk", "", ""}), kFailed);
    }
    // Exactly one report, with this text, however the room ran out.
    QCOMPARE(Notices(errors.TakeReports()),
             (QList<QPair<unsigned, QString>>{{kCopyNoRoom, "not enough space on medium"}}));
    QCOMPARE(KLXErrorHandler.KLX_ErrorHandlerGetErrorText(),
             QString::fromUtf8("Not enough memory on the SD card \u2013 cannot copy!"));
    // No Hawk_cpy.xml and no fragment of it remain.
    QCOMPARE(VornFileTree(c.Root() + "/Vorn/Model"), before);
    // The saver's permission is given back even after a refused copy.
    QVERIFY(c.fx.db.KLX_DataBaseManagerGetSetVornPropertiesSaveModelData(false, AtomicDirGet));
  }

  // A rename of the current model that the card cannot take is told as such
  // (the full card, or its failure), the model keeps its name and file, and
  // what was unsaved of it stays unsaved as it was: the rename is no edit.
  void aRenameNotWrittenLeavesTheModelAsItWas_data() {
    QTest::addColumn<QString>("card");   // "full": 100 KiB free; "failing": writes fail
    QTest::addColumn<int>("unsaved");    // the model's kinds of change before and after
    QTest::addColumn<QList<unsigned>>("codes");
    QTest::addColumn<QString>("shown");
    // Change kinds are bit flags, so one row can hold both, as in own | edit.
    const int edit = KLX_DataBaseManager::ModelChangeEdit, own = KLX_DataBaseManager::ModelChangeOwn;
    // A full card gives two reports in this order: first the model writer's lack of space, then
    // the rename's own refusal.
    const QList<unsigned> full{kModelNoSpace, KLX_RenameError::kNoRoom};
    const QString noRoom = QString::fromUtf8("Not enough memory on the SD card \u2013 cannot rename!");
    QTest::newRow("full, nothing unsaved") << "full" << 0 << full << noRoom;
    QTest::newRow("full, a run-time minute unsaved") << "full" << own << full << noRoom;
    QTest::newRow("full, an edit unsaved") << "full" << edit << full << noRoom;
    QTest::newRow("full, both unsaved") << "full" << (own | edit) << full << noRoom;
    // A write failure gives a short-write report and a plain failure, with a text that does not
    // mention the card being full.
    QTest::newRow("a card that fails to write, a run-time minute unsaved")
        << "failing" << own << QList<unsigned>{kModelShortWrite, KLX_RenameError::kFailed}
        << "The model or folder could not be renamed!";
  }
  void aRenameNotWrittenLeavesTheModelAsItWas() {
    QFETCH(QString, card);
    QFETCH(int, unsaved);
    QFETCH(QList<unsigned>, codes);
    QFETCH(QString, shown);
    Card c;
    const QString plane = "/Vorn/Model/Plane/";
    QVERIFY(LayFiles(c.Root(), {plane + "Racer.xml:m"}));
    // The filler leaves 100 KiB free, which is not enough for what the rename must write.
    if (card == "full") {
      QFile filler(c.Root() + "/Vorn/filler.bin");
      QVERIFY(filler.open(QIODevice::WriteOnly) && filler.resize(256LL << 20) && SetCardFree(c.Root(), 100 * 1024));
    }
    const QStringList before = VornFileTree(c.Root() + "/Vorn/Model");
    // The edit bit is stored as the model's modify flag, and the own bit as a separate mark, so
    // both are set independently as the row asks.
    c.fx.db.KLX_DataBaseManagerSetModelModifyFlag(unsaved & KLX_DataBaseManager::ModelChangeEdit);
    if (unsaved & KLX_DataBaseManager::ModelChangeOwn) c.fx.db.KLX_DataBaseManagerMarkModelOwnChange();
    VornErrorWatch errors;
    // Lets through each code the row expects; their order is checked below.
    for (unsigned code : codes) errors.Expect(code);
    {
      std::unique_ptr<VornFullMedium> failing;
      // Every write to Hawk fails with EIO from the first byte, while other files still write.
      if (card == "failing") failing.reset(new VornFullMedium(0, EIO, "Hawk"));
      QCOMPARE(c.Run(kRename, 0, {"Hawk", "/Vorn/Model/Plane", ""}), kFailed);
    }
    QList<unsigned> seen;
    for (const auto& r : Notices(errors.TakeReports())) seen << r.first;
    // The codes must come in the same order as the row's list, not just form the same set.
    QCOMPARE(seen, codes);
    QCOMPARE(KLXErrorHandler.KLX_ErrorHandlerGetErrorText(), shown);
    // The name, folder and type of the loaded model are exactly as Card set them.
    QCOMPARE(c.Model(), (QStringList{"Racer", "", "1"}));
    QCOMPARE(VornFileTree(c.Root() + "/Vorn/Model"), before);
    // The modify flag stays raised only if something was unsaved before the rename; the rename
    // neither sets nor clears it.
    QCOMPARE(c.fx.db.KLX_DataBaseManagerGetModelModifyFlag(), unsaved != 0);
    // The change kinds come back exactly as set, so the failed rename neither adds its own kind
    // nor swallows the earlier ones.
    QCOMPARE(c.fx.db.KLX_DataBaseManagerTakeModelChangeKinds(), unsaved);
    // No save asked for: its reports would come after the rename's.
    QVERIFY(!c.fx.db.KLX_DatabaseManagerXMLFileSaverPtr()->KLX_XMLFileSaverDumpPending());
  }

  // Every failed end of a model copy tells the screen what failed, in words
  // of its own; none leaves the box with no text.
  void aFailedCopySaysWhatFailed_data() {
    QTest::addColumn<QString>("setting");  // "no card", "saver", "write fails" or ""
    QTest::addColumn<QStringList>("texts");  // text 1, 2, 3
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<QString>("shown");
    // The source folder, given in texts[2] to the rows that copy from an existing model.
    const QString sourceHere{"/Vorn/Model/Plane"};
    QTest::newRow("no usable card") << "no card" << QStringList{"Hawk", "", sourceHere} << KLX_CopyError::kModelNoSdCard
                                    << QString::fromUtf8("No usable SD card \u2013 cannot copy!");
    QTest::newRow("the saver holds the model")
        << "saver" << QStringList{"Hawk", "", sourceHere} << KLX_CopyError::kModelUnsave
        << QString::fromUtf8("The model is being saved \u2013 please try again!");
    QTest::newRow("a name that climbs out of the model folders")
        << "" << QStringList{"../../System/System", "", ""} << KLX_CopyError::kModelPath
        << QString::fromUtf8("Model path outside the model folders \u2013 cannot copy!");
    QTest::newRow("a target folder that is not there")
        << "" << QStringList{"Hawk", "/Vorn/Model/Nowhere", sourceHere} << KLX_CopyError::kModelCopyFailed
        << "The model file could not be copied into the target folder!";
    QTest::newRow("the card fails to write the copy")
        << "write fails" << QStringList{"Hawk", "", sourceHere} << KLX_CopyError::kModelCopyFailed
        << "The model file could not be copied into the target folder!";
  }
  void aFailedCopySaysWhatFailed() {
    QFETCH(QString, setting);
    QFETCH(QStringList, texts);
    QFETCH(unsigned, code);
    QFETCH(QString, shown);
    Card c;
    // Hawk is a 3000-byte source, and System.xml gives the climbing name a real file to reach.
    const QStringList files{"/Vorn/Model/Plane/Hawk.xml:" + QString(3000, QLatin1Char('h')), "/Vorn/System/System.xml:s"};
    QVERIFY(LayFiles(c.Root(), files));
    // Without the card's device node the card counts as unusable.
    if (setting == "no card") QVERIFY(QFile::remove(c.Root() + "/dev/mmcblk1p1"));
    // Setting the permission to false means the saver is holding the model, as during a save.
    if (setting == "saver") c.fx.db.KLX_DataBaseManagerGetSetVornPropertiesSaveModelData(false, AtomicDirSet);
    // The snapshot covers all of /Vorn, so a write outside the model tree would also show.
    const QStringList before = VornFileTree(c.Root() + "/Vorn");
    VornErrorWatch errors;
    errors.Expect(code);
    {
      // A medium that fails to write (not a full one) under the copy alone.
      std::unique_ptr<VornFullMedium> failing;
      if (setting == "write fails") failing.reset(new VornFullMedium(0, EIO, "Hawk_cpy"));
      // Each row runs a copy beside the source with para1 1, with texts[2] naming the source
      // folder.
      QCOMPARE(c.Run(kCopy, 1, texts), kFailed);
    }
    QList<unsigned> codes;
    for (const auto& r : Notices(errors.TakeReports())) codes << r.first;
    // Exactly one code per failure, and it is the one whose text is checked next.
    QCOMPARE(codes, QList<unsigned>{code});
    QCOMPARE(KLXErrorHandler.KLX_ErrorHandlerGetErrorText(), shown);
    // No failed copy leaves any file changed or added under /Vorn.
    QCOMPARE(VornFileTree(c.Root() + "/Vorn"), before);
  }

  // A power cut at any moment of a rename leaves "Vornstate.xml" naming a
  // model file that is on the card whole: the old one until the new one and
  // the state naming it are synced, then the new one. Without the folders'
  // syncs the card could lose both.
  void aRenameLeavesTheNamedModelAtEveryCut_data() {
    // false switches off the folder syncs, to show that the check below detects their absence.
    QTest::addColumn<bool>("folderSyncs");
    QTest::newRow("as the program does it") << true;
    QTest::newRow("without the folders' syncs") << false;
  }
  void aRenameLeavesTheNamedModelAtEveryCut() {
    QFETCH(bool, folderSyncs);
    Card card;
    KLX_XMLFileHandler* files = card.fx.db.KLX_DataBaseManagerXMLFileHandlerPtr();
    // The model file and the state file are written through the handler, so the cut starts from
    // real, complete files on the card.
    QCOMPARE(files->KLX_XMLFileHandlerWriteModelFile("Racer.xml", "Racer", 1, QString()), int(KLX_Ok));
    QCOMPARE(files->KLX_XMLFileHandlerWriteSysProcessStateFile(), int(KLX_Ok));
    // Cleaned paths so that they compare equal to the paths the power cut records for each card
    // state.
    const QString plane = QDir::cleanPath(card.Root() + "/Vorn/Model/Plane") + "/";
    const QString state = QDir::cleanPath(card.Root() + "/Vorn/Vornstate/Vornstate.xml");
    // Racer's bytes before the rename, which a state still naming Racer must find unchanged.
    const QByteArray racer = ReadAll(plane + "Racer.xml");
    QByteArray hawk;
    int broken = 0;
    {
      VornPowerCut cut;
      cut.SkipFolderSyncs(!folderSyncs);
      // The rename itself completes; the cut only records, and the possible cards are examined
      // afterwards.
      QCOMPARE(card.Run(kRename, 0, {"Hawk", "/Vorn/Model/Plane", ""}), 0);
      // The finished Hawk.xml, which is the content a state naming Hawk must find.
      hawk = ReadAll(plane + "Hawk.xml");
      const QRegularExpression named("<Modelname>(.*)</Modelname>");
      // n runs from 0, a cut before any recorded call, through Calls(), a cut after the last one;
      // each cut point may leave several possible cards.
      for (int n = 0; n <= cut.Calls(); ++n) {
        for (const VornPowerCut::Card& c : cut.StatesAfter(n)) {
          // A card where the state file is missing or unreadable gives an empty name, so it fails
          // the check below as broken.
          const QString name = named.match(QString::fromUtf8(c.value(state))).captured(1);
          const QString file = plane + name + ".xml";
          // Whole means the named file exists and holds exactly the bytes of that model; a
          // truncated or stale file counts as broken.
          const bool whole = c.contains(file) && ((name == "Racer" && c.value(file) == racer) ||
                                                  (name == "Hawk" && c.value(file) == hawk));
          broken += !whole;
        }
      }
    }
    // With the syncs no cut is broken; without them at least one cut must be, otherwise the check
    // proves nothing.
    QCOMPARE(broken == 0, folderSyncs);
  }

  // A second way to the loaded model's folder (a link) leads to the same
  // file: the loaded model stays, whichever way the screen names it.
  void theLoadedModelThroughALinkStays() {
    Card card;
    const QStringList files{"/Vorn/Model/Plane/Racer.xml:m"};
    QVERIFY(LayFiles(card.Root(), files));
    // Link leads to the same folder as Plane.
    QVERIFY(QFile::link(card.Root() + "/Vorn/Model/Plane", card.Root() + "/Vorn/Model/Link"));
    VornErrorWatch errors;
    errors.Expect(0x23007);
    // Named through the link, Racer is still the loaded model and is refused with 0x23007.
    QCOMPARE(card.Run(kDelete, 0, {"Racer", "", "/Vorn/Model/Link"}), int(KLX_Error));
    // The refusal is the only code reported.
    QCOMPARE(errors.TakeCodes(), QList<unsigned>{0x23007});
    QCOMPARE(FilesNow(card.Root(), files), files);
  }

  // Without a usable card nothing is touched, and the saver's permission is
  // given back; while the saver holds it, the task does nothing and leaves it.
  void refusedBeforeAnyFileIsTouched_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("card");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<QString>("text");
    // With no card the refusal has no text; while the saver writes, the rows below give a text for
    // each task.
    QTest::newRow("delete without a card") << kDelete << false << 0x23006u << "";
    QTest::newRow("rename without a card") << kRename << false << 0x23502u << "";
    QTest::newRow("copy without a card") << kCopy << false << 0x24006u << "";
    QTest::newRow("delete while the saver writes")
        << kDelete << true << 0x23009u << "Could not delete model due unsave model state";
    QTest::newRow("rename while the saver writes")
        << kRename << true << 0x23505u << "Could not rename model due unsave model state";
    QTest::newRow("copy while the saver writes")
        << kCopy << true << 0x24008u << "Could not copy model due unsave model state";
  }
  void refusedBeforeAnyFileIsTouched() {
    QFETCH(int, task);
    QFETCH(bool, card);
    QFETCH(unsigned, code);
    QFETCH(QString, text);
    Card c;
    const QStringList files{"/Vorn/Model/Plane/Hawk.xml:h"};
    QVERIFY(LayFiles(c.Root(), files));
    // Removing the device node is what makes the card unusable.
    if (!card) QVERIFY(QFile::remove(c.Root() + "/dev/mmcblk1p1"));
    // With no card, the permission is granted, so the check can see it is still granted
    // afterwards; with a card, it is taken, as during a save.
    c.fx.db.KLX_DataBaseManagerGetSetVornPropertiesSaveModelData(!card, AtomicDirSet);
    VornErrorWatch errors;
    errors.Expect(code);
    // Both folders name Plane, so each task would otherwise find Hawk there.
    QCOMPARE(c.Run(task, 0, {"Hawk", "/Vorn/Model/Plane", "/Vorn/Model/Plane"}), int(KLX_Error));
    // Exactly one report, with its code and text; no other notice passes, because the reports are
    // not filtered here.
    QCOMPARE(errors.TakeReports(), (QList<QPair<unsigned, QString>>{{code, text}}));
    // Hawk.xml keeps its content, since the refusal comes before any file is touched.
    QCOMPARE(FilesNow(c.Root(), files), files);
    // Afterwards the permission is as it was set: true without a card, and false while the saver
    // still holds it.
    QCOMPARE(c.fx.db.KLX_DataBaseManagerGetSetVornPropertiesSaveModelData(false, AtomicDirGet), !card);
  }

 private:
  // A facade on a prepared board with a card; the loaded model is Racer in
  // the plane folder.
  struct Card {
    // The fixture owns the database, protocol, board state and the temporary root that every task
    // runs against.
    ModelFixture fx;
    // One object per task kind; Run picks one and initialises it again for each call.
    KLX_ModelDelete deleter;
    KLX_ModelRename renamer;
    KLX_ModelCopy copier;
    Card() {
      // Files change here only by the task, not by the saver it wakes.
      fx.db.KLX_DatabaseManagerXMLFileSaverPtr()->KLX_XMLFileSaverStop();
      // Lays out the simulated board under the root, including the card's device node that some
      // tests remove.
      CSimBoard(fx.root.Path(), CSimBoard::Vorn).Prepare();
      // Racer, with an empty folder (the plane folder) and type 1, is the loaded model that the
      // rows call racer.
      fx.db.KLX_DataBaseManagerVornPropertiesGetSet_ModelName("Racer", AtomicDirSet, false);
      fx.db.KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelFolder(QString(), AtomicDirSet, false);
      fx.db.KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelTyp(1, AtomicDirSet, false);
      // Cleared so that a raised flag after a task can only come from that task.
      fx.db.KLX_DataBaseManagerSetVornModifyFlag(false);
    }
    QString Root() const { return fx.root.Path(); }
    int Run(int task, int para1, const QStringList& texts) {
      // Any task number other than delete or rename goes to the copier.
      KLX_VornBase* object = task == kDelete ? static_cast<KLX_VornBase*>(&deleter)
                             : task == kRename ? static_cast<KLX_VornBase*>(&renamer)
                                               : static_cast<KLX_VornBase*>(&copier);
      Task_Data_T request;
      request.task = task;
      request.paraint1 = para1;
      // A missing text gives an empty string, so rows may pass fewer than three texts.
      KLX_TaskSetText(request.parastr1, texts.value(0));
      KLX_TaskSetText(request.parastr2, texts.value(1));
      KLX_TaskSetText(request.parastr3, texts.value(2));
      // A failed init returns -1 without starting the task.
      if (object->KLX_VornBaseInit(&fx.db, &fx.protocol, &fx.vorn, &fx.runtime) != KLX_Ok) return -1;
      const int result = object->KLX_VornBaseStartTask(request);
      // Each run is cleaned up, so the same object can be initialised and started again.
      object->KLX_VornBaseCleanUp();
      return result;
    }
    // Name, folder and type, in the order of the "model" column, with the type as a number string.
    QStringList Model() {
      return {fx.db.KLX_DataBaseManagerVornPropertiesGetSet_ModelName(QString(), AtomicDirGet, false),
              fx.db.KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelFolder(QString(), AtomicDirGet, false),
              QString::number(fx.db.KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelTyp(0, AtomicDirGet, false))};
    }
  };
};

// Runs the slots without a GUI application, as these tests touch only files and the database.
QTEST_GUILESS_MAIN(ModelFilesTest)
#include "tst_modelfiles.moc"
