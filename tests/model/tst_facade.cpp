// The facade's central part: bring-up and freeing of the stores, marks and
// modify flags, the update bracket, limits, control ids and values, the
// published controls, the live-control layer and the model checksum.
#include <QSignalSpy>

#include <thread>

#include "model/model_fixture.h"
#include "update/klx_savehold.h"

namespace {
using K = KLX_UnitKind;
}

class TestFacade : public QObject {
  Q_OBJECT

 private slots:
  // Free is called three times: while the fixture is initialised it leaves the stores in place,
  // after Stop it deletes them, and a third call on stores already freed still returns quietly.
  void freeIsRefusedWhileInitialised() {
    ModelFixture fx;
    fx.db.KLX_DataBaseManagerFree();
    QVERIFY(fx.db.KLX_DataBaseManagerFunctionStore());
    fx.db.KLX_DataBaseManagerStop();
    fx.db.KLX_DataBaseManagerFree();
    QVERIFY(!fx.db.KLX_DataBaseManagerFunctionStore());
    QVERIFY(!fx.db.KLX_DataBaseManagerTrimStore());
    fx.db.KLX_DataBaseManagerFree();
    // A getter on a freed store answers KLX_Error instead of a value, so a caller can tell a
    // missing store from a stored zero.
    QCOMPARE(fx.db.KLX_DataBaseManagerFunctionGetSet_IsUsed(0, 1, AtomicDirSet), int(KLX_Error));
  }

  // Only the board is prepared and the fourth argument is null, so initialisation must fail,
  // report exactly one error with its text, and leave no store behind.
  void initialiseWithoutRuntimeFailsAndDeletesTheStores() {
    VornTestRoot root;
    CSimBoard(root.Path(), CSimBoard::Vorn).Prepare(0);
    KLX_Protocol protocol;
    KLX_VornHandler vorn;
    KLX_DataBaseManager db;
    VornErrorWatch watch;
    QCOMPARE(db.KLX_DataBaseManagerInitialize(&protocol, &vorn, &KLXlanguageHandler, nullptr), int(KLX_Error));
    // The watch compares both the code and the message text, so a change to either wording breaks
    // this check.
    QCOMPARE(watch.TakeReports(),
             (QList<QPair<unsigned, QString>>{{0x10301u, QString("KLX_DataBaseManagerInitialize() gone wrong")}}));
    QVERIFY(!db.KLX_DataBaseManagerIsInitialized());
    QVERIFY(!db.KLX_DataBaseManagerFunctionStore());
    QVERIFY(!db.KLX_DataBaseManagerCurveStore());
  }

  // Each mark call takes a flag: false marks only the unit, true also sets the model modify flag.
  void markWithoutModifiedFlagsOnlyTheUnit() {
    ModelFixture fx;
    fx.db.KLX_DataBaseManagerFunctionMarkCurve(7, false);
    QVERIFY(fx.Marked(K::Curve, 7));
    QVERIFY(!fx.db.KLX_DataBaseManagerGetModelModifyFlag());
    fx.db.KLX_DataBaseManagerMarkTrim(2, true);
    QVERIFY(fx.Marked(K::Trim, 2));
    QVERIFY(fx.db.KLX_DataBaseManagerGetModelModifyFlag());
    fx.db.KLX_DataBaseManagerFunctionMarkFlightmodeAssign(false);
    // A flight mode assignment is a single unit, so its mark is recorded at index 0.
    QVERIFY(fx.Marked(K::FlightmodeAss, 0));
    // Teacher/pupil settings belong to the settings file.
    fx.db.KLX_DataBaseManagerSetModelModifyFlag(false);
    // Both flags are cleared first, so the checks below show which one the teacher/pupil mark set.
    fx.db.KLX_DataBaseManagerSetSystemModifyFlag(false);
    fx.db.KLX_DataBaseManagerTutorPupilMarkTutorPupil(true);
    QVERIFY(fx.db.KLX_DataBaseManagerGetSystemModifyFlag());
    QVERIFY(!fx.db.KLX_DataBaseManagerGetModelModifyFlag());
    // A mark outside the kind's count is ignored.
    fx.db.KLX_DataBaseManagerFunctionMarkFunction(48, false);
    // Indexes run from 0, so 48 is just outside a count of 48, the larger board's function limit
    // in limitsFollowTheBoard.
    QVERIFY(!fx.Marked(K::Function, 48));
  }

  void modifyFlagsAreSharedWithTheSaverThread() {
    ModelFixture fx;
    // Written on another thread, seen here: process-wide and atomic.
    std::thread writer([&] { fx.db.KLX_DataBaseManagerSetModelModifyFlag(true); });
    writer.join();
    QVERIFY(KLX_DataBaseManager::m_modeldatamodified.load());
    // is_always_lock_free is a compile-time property of the std::atomic type, fixed for every
    // object of it.
    QVERIFY(KLX_DataBaseManager::m_modeldatamodified.is_always_lock_free);
  }

  void updateBracket() {
    ModelFixture fx;
    VornErrorWatch watch;
    // Phase 3 is set first so the test can see UpdateBegin replace it with 7 and UpdateEnd put 3
    // back.
    fx.db.KLX_DataBaseManagerGetSetStartupPhases(3, AtomicDirSet);
    fx.db.KLX_DataBaseManagerSetModelModifyFlag(true);
    // This start logs the first of the five codes checked at the end; the bracket then logs a stop
    // and a start, the explicit stop another stop, and the unmatched UpdateEnd a last start.
    fx.runtime.KLX_RuntimeDatabaseManagerStartProcessing(false);
    fx.db.KLX_DataBaseManagerUpdateBegin();
    QCOMPARE(fx.db.KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet), 7);
    QVERIFY(!fx.db.KLX_DataBaseManagerGetModelModifyFlag());
    QVERIFY(!fx.runtime.KLX_RuntimeDatabaseManagerIsProcessing());
    fx.db.KLX_DataBaseManagerUpdateEnd();
    QCOMPARE(fx.db.KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet), 3);
    QVERIFY(fx.runtime.KLX_RuntimeDatabaseManagerIsProcessing());
    // The mark was held, not dropped: the change waits to be saved again.
    QVERIFY(fx.db.KLX_DataBaseManagerGetModelModifyFlag());
    // Without a begin the phase and the mark stay and processing still restarts.
    fx.runtime.KLX_RuntimeDatabaseManagerStopProcessing();
    fx.db.KLX_DataBaseManagerGetSetStartupPhases(5, AtomicDirSet);
    fx.db.KLX_DataBaseManagerSetModelModifyFlag(false);
    // With no begin there is nothing held to restore, so phase 5 and the cleared flag stay as set;
    // only the restart of processing still happens.
    fx.db.KLX_DataBaseManagerUpdateEnd();
    QCOMPARE(fx.db.KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet), 5);
    QVERIFY(!fx.db.KLX_DataBaseManagerGetModelModifyFlag());
    QVERIFY(fx.runtime.KLX_RuntimeDatabaseManagerIsProcessing());
    // Each start and stop of the engine's processing is logged.
    QCOMPARE(watch.TakeCodes(), (QList<unsigned>{0x33901, 0x33902, 0x33901, 0x33902, 0x33901}));
  }

  // Every hold of the model's mark gives back the kinds of change it took:
  // a run-time minute held by an update stays the program's own, an edit
  // the pilot's. An edit saved while the update's bracket held the rest
  // does not turn what was held into an edit.
  void aHoldGivesBackTheKindsItTook_data() {
    QTest::addColumn<QString>("hold");  // "save hold", "model hold", "both holds", "update bracket"
    QTest::addColumn<int>("unsaved");   // the kinds before and, given back, after
    QTest::addColumn<bool>("editSaved");  // an edit made and saved while held
    // The kinds are bit flags, so own | edit stands for a row where both are pending at once.
    const int edit = KLX_DataBaseManager::ModelChangeEdit, own = KLX_DataBaseManager::ModelChangeOwn;
    for (const QString hold : {"save hold", "model hold", "both holds", "update bracket"}) {
      const QByteArray h = hold.toLatin1();
      QTest::newRow(h + ", the program's own") << hold << own << false;
      QTest::newRow(h + ", an edit") << hold << edit << false;
      QTest::newRow(h + ", both") << hold << (own | edit) << false;
      QTest::newRow(h + ", nothing") << hold << 0 << false;
      // Four ways of holding times five starting states make twenty rows; in the editSaved rows
      // only the program's own change is pending when the hold is taken.
      QTest::newRow(h + ", the program's own, an edit saved meanwhile") << hold << own << true;
    }
  }
  void aHoldGivesBackTheKindsItTook() {
    QFETCH(QString, hold);
    QFETCH(int, unsaved);
    QFETCH(bool, editSaved);
    ModelFixture fx;
    VornErrorWatch watch;
    // The engine's processing stopped and started by the update's bracket.
    watch.Expect({0x33901, 0x33902});
    KLX_DataBaseManager& db = fx.db;
    // The edit kind comes in through the plain modify flag and the own kind through its own mark,
    // so a row holding both needs both calls.
    db.KLX_DataBaseManagerSetModelModifyFlag(unsaved & KLX_DataBaseManager::ModelChangeEdit);
    if (unsaved & KLX_DataBaseManager::ModelChangeOwn) db.KLX_DataBaseManagerMarkModelOwnChange();
    // One KLX_SaveHold serves the save, model and both-holds rows; the bracket row uses
    // UpdateBegin instead and never calls Release.
    KLX_SaveHold held;
    if (hold == "update bracket") db.KLX_DataBaseManagerUpdateBegin();
    if (hold == "model hold" || hold == "both holds") held.TakeModel(&db);
    if (hold == "save hold" || hold == "both holds") held.Hold(&db);
    // Whichever way it was taken, a hold leaves the visible flag clear until it is given back.
    QVERIFY(!db.KLX_DataBaseManagerGetModelModifyFlag());
    if (editSaved) {
      // As the saver takes what it writes: the flag, then its kinds.
      db.KLX_DataBaseManagerSetModelModifyFlag(true);
      // Taking the flag clears it, and the kinds taken are only the edit just made, not the own
      // change the hold keeps.
      QVERIFY(db.KLX_DataBaseManagerTakeModelModifyFlag());
      QCOMPARE(db.KLX_DataBaseManagerTakeModelChangeKinds(), int(KLX_DataBaseManager::ModelChangeEdit));
    }
    if (hold == "update bracket")
      db.KLX_DataBaseManagerUpdateEnd();
    else
      held.Release(&db);
    // After release the flag is set exactly when something was held, and the kinds come back as
    // they started; in editSaved rows that is own alone, because the save already took the edit.
    QCOMPARE(db.KLX_DataBaseManagerGetModelModifyFlag(), unsaved != 0);
    QCOMPARE(db.KLX_DataBaseManagerTakeModelChangeKinds(), unsaved);
  }

  void limitsFollowTheBoard_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<QList<int>>("limits");  // functions, servos, FM, FM switches, VS, sequencers, tele, timers
    // Seven values per row: the timer limit is checked apart below, since its getter takes an
    // argument.
    QTest::newRow("larger") << int(KL_BOARD_VORN) << QList<int>{48, 26, 27, 8, 128, 2, 16};
    QTest::newRow("smaller") << int(KL_BOARD_FENK) << QList<int>{32, 18, 9, 7, 80, 1, 4};
  }

  void limitsFollowTheBoard() {
    QFETCH(int, board);
    QFETCH(QList<int>, limits);
    ModelFixture fx(board);
    // The getters are invoked by name, so each string must match the getter's declared spelling
    // exactly, misspellings included.
    const char* names[] = {"KLX_DataBaseManagerGetMaxFunctions", "KLX_DataBaseManagerGetMaxServos",
                           "KLX_DataBaseManagerGetMaxFlightmodes", "KLX_DataBaseManagerGetMaxFMControls",
                           "KLX_DataBaseManagerGetMaxVirualSwitches", "KLX_DataBaseManagerGetMaxSequncer",
                           "KLX_DataBaseManagerGetMaxTeleControls"};
    for (int i = 0; i < limits.size(); ++i) QCOMPARE(InvokeInt(&fx.db, names[i], {}), limits[i]);
    // Curves and servos per function do not follow the board: both rows expect 255 and 10.
    QCOMPARE(InvokeInt(&fx.db, "KLX_DataBaseManagerGetMaxCurves", {}), 255);
    QCOMPARE(InvokeInt(&fx.db, "KLX_DataBaseManagerGetMaxServosPerFunction", {}), 10);
    // As the board descriptor and the model file count them.
    QCOMPARE(InvokeInt(&fx.db, "KLX_DataBaseManagerGetMaxSpecialSwitch", {}), 4);
    // With true the timer limit is a fixed 8; with false it comes from the board singleton, so the
    // test reads it there instead of pinning a number.
    QCOMPARE(fx.db.KLX_DataBaseManagerGetMaxTimer(true), 8);
    QCOMPARE(fx.db.KLX_DataBaseManagerGetMaxTimer(false), Board::m_Instance->TimerCountMax());
  }

  void controlIds() {
    ModelFixture fx(KL_BOARD_FENK);
    KLX_DataBaseManager& db = fx.db;
    // A constant control is 0x8000 plus the value in the low 12 bits; 150 % is held at the 100 %
    // value 2047.
    QCOMPARE(db.KLX_DataBaseManagerGetControlForConstValuePercent(150), 0x8000 | 2047);
    QCOMPARE(db.KLX_DataBaseManagerGetControlForConstValuePercent(100), 0x8000 | 2047);
    // -100 % gives 0x801, the 12-bit two's complement of -2047 (4096 - 2047 = 2049), and reading
    // that control back gives -2047.
    QCOMPARE(db.KLX_DataBaseManagerGetControlForConstValuePercent(-100), 0x8000 | 0x801);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(0x8000 | 0x801), -2047);
    // 50 % of 2047 is 1023.5, and the round trip through the constant control lands on 1024.
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(db.KLX_DataBaseManagerGetControlForConstValuePercent(50)), 1024);
    // A virtual switch n is 0x500 + n, so 127 gives 0x57F and 128 is past the range.
    QCOMPARE(db.KLX_DataBaseManagerGetControlForVirtualSwitch(127), 0x57F);
    QCOMPARE(db.KLX_DataBaseManagerGetControlForVirtualSwitch(128), int(Indexes_Out_Of_Range));
    // Inverted virtual switches start at 0x800, flight modes at 0x900, inverted flight modes at
    // 0xA00 and telemetry controls at 0x600.
    QCOMPARE(db.KLX_DataBaseManagerGetControlForVirtualSwitchInv(3), 0x803);
    // On the smaller board the flight mode limit is 9 and the telemetry limit 4, so indexes 8 and
    // 3 are the last accepted.
    QCOMPARE(db.KLX_DataBaseManagerGetControlForFlightmode(8), 0x908);
    QCOMPARE(db.KLX_DataBaseManagerGetControlForFlightmode(9), int(Indexes_Out_Of_Range));
    QCOMPARE(db.KLX_DataBaseManagerGetControlForFlightmodeInv(2), 0xA02);
    QCOMPARE(db.KLX_DataBaseManagerGetControlForTelemetryControl(3), 0x603);
    QCOMPARE(db.KLX_DataBaseManagerGetControlForTelemetryControl(4), int(Indexes_Out_Of_Range));
    // CalcRealByPercent does not clamp: 150 % of 2047 is 3070.5, returned as 3071.
    QCOMPARE(db.KLX_DatabaseBaseCalcRealByPercent(150), 3071);
    QCOMPARE(db.KLX_DataBaseManagerGetNameOfControlByID(256), QString("ST-A"));
    QCOMPARE(db.KLX_DataBaseManagerGetNameOfControlByID(1013), QString("SW-H"));
    // 65535 names no control and any 0x8000 id a constant; ids 1280 and 0x901 have no name and
    // give an empty string.
    QCOMPARE(db.KLX_DataBaseManagerGetNameOfControlByID(65535), QString("---"));
    QCOMPARE(db.KLX_DataBaseManagerGetNameOfControlByID(0x8123), QString("Constant"));
    QCOMPARE(db.KLX_DataBaseManagerGetNameOfControlByID(1280), QString());
    QCOMPARE(db.KLX_DataBaseManagerGetNameOfControlByID(0x901), QString());
    // A stick control id maps to a stick index; 512 has none and gives 255.
    QCOMPARE(db.KLX_DataBaseManagerGetStickControlIDbyControl(1025), 4);
    QCOMPARE(db.KLX_DataBaseManagerGetStickControlIDbyControl(773), 20);
    QCOMPARE(db.KLX_DataBaseManagerGetStickControlIDbyControl(512), 255);
    // 1407 is 0x57F, the last virtual switch, so it gives 127 and 1408 is one past the range.
    QCOMPARE(db.KLX_DataBaseManagerSwitchGet_SwitchIdByContorlID(1407), 127);
    QCOMPARE(db.KLX_DataBaseManagerSwitchGet_SwitchIdByContorlID(1408), int(KLX_Error));
  }

  void controlValues() {
    ModelFixture fx;
    KLX_DataBaseManager& db = fx.db;
    // Ids 2 and 3 read as fixed full on and full off.
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(2), 2047);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(3), -2047);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(0x703), 0);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(0xA01), 0);
    // A live value of a physical control, read under the live-control lock.
    QCOMPARE(db.KLX_DataBaseManagerGetSet_StickLeftUpDown(500, AtomicDirSet), 500);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(256), 500);
    // 500 of 2047 is about 24.4 %, read back as 24; -2047 below is exactly -100 %.
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControlPercent(256), 24);
    QCOMPARE(db.KLX_DataBaseManagerGetSet_Switch(-2047, 768, AtomicDirSet), -2047);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControlPercent(768), -100);
    // Virtual switches that do not exist: the inverted one reads off, the plain one 0.
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(0x800 + 200), -2047);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(0x500 + 200), 0);
    // The engine's own output for switch 5 is read first, so the check holds whatever that switch
    // computes; the inverted id must read the opposite end.
    const int vs = kl_engine_get_virtual_switch_outputbySwitchID(5);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(0x505), vs);
    QCOMPARE(db.KLX_DataBaseManagerGetValueOfControl(0x805), vs < 0 ? 2047 : -2047);
  }

  void publishedControlSignals() {
    CControl c;
    QSignalSpy changed(&c, &CControl::OnValueChanged);
    QSignalSpy enabled(&c, &CControl::OnEnabled);
    QSignalSpy disabled(&c, &CControl::OnDisabled);
    c.SetValue(5);
    QCOMPARE(changed.count(), 0);  // not active before an id
    c.SetID(768);
    // The same value twice emits once: only a change is signalled.
    c.SetValue(-2047);
    c.SetValue(-2047);
    QCOMPARE(changed.count(), 1);
    // Reaching 2047 emits OnEnabled and leaving it for 2046 emits OnDisabled; 2046 to 2045 is a
    // change that toggles neither, so changed counts 4 and the pair 2.
    c.SetValue(2047);
    QCOMPARE(enabled.count(), 1);
    c.SetValue(2046);
    QCOMPARE(disabled.count(), 1);
    c.SetValue(2045);
    QCOMPARE(changed.count(), 4);
    QCOMPARE(enabled.count() + disabled.count(), 2);
    // Id 0 silences without forgetting; the same id again re-activates and keeps subscribers.
    c.SetID(0);
    c.SetValue(100);
    QCOMPARE(changed.count(), 4);
    c.SetID(768);
    QCOMPARE(c.ID(), 768);
    // Setting 100 on the re-activated control counts as a change, although 100 was already set
    // while it was silenced.
    c.SetValue(100);
    QCOMPARE(changed.count(), 5);
    // A new id drops every subscriber and starts again from no value.
    c.SetID(769);
    QCOMPARE(int(c.Value()), -2048);
    c.SetValue(100);
    QCOMPARE(changed.count(), 5);
    // A spy connected after the id change does receive, so only the older connections were
    // dropped.
    QSignalSpy again(&c, &CControl::OnValueChanged);
    c.SetValue(101);
    QCOMPARE(again.count(), 1);
    QCOMPARE(again.at(0).at(0).value<CControlVal>(), CControlVal(101));
    // Reading the argument with value<CControlVal> and queued connections both need the type known
    // to the meta-type system.
    QVERIFY(QMetaType::type("CControlVal") != QMetaType::UnknownType);
  }

  void publishedControlsByIdOrSlot() {
    ModelFixture fx;
    // Slots run from 0 to 175; 176 is the first index past the end and gives null.
    QVERIFY(fx.db.KLX_DataBaseManagerGetControl(175));
    QVERIFY(!fx.db.KLX_DataBaseManagerGetControl(176));
    // A search by id looks at the ids the slots carry now, so slot 12 is found once it carries
    // 256.
    fx.db.KLX_DataBaseManagerGetControl(12)->SetID(256);
    QCOMPARE(fx.db.KLX_DataBaseManagerGetControlByID(256), fx.db.KLX_DataBaseManagerGetControl(12));
    QVERIFY(!fx.db.KLX_DataBaseManagerGetControlByID(257));
    // A virtual switch's control sits in its own slot, 32 + n, whatever ids the slots carry.
    QCOMPARE(fx.db.KLX_DataBaseManagerGetControlByID(1281), fx.db.KLX_DataBaseManagerGetControl(33));
  }

  void watchingMovementLocksAndReleasesTheTrims() {
    ModelFixture fx;
    // Starting to watch sets the stick-movement value to 1 and sends message 32 with one byte 1;
    // stopping clears it and sends 0.
    fx.db.KLX_DataBaseManager_StickdataStartWatchingMovement(true);
    QCOMPARE(fx.db.KLX_DataBaseManagerGetSet_StickMovement(0, AtomicDirGet), 1);
    fx.db.KLX_DataBaseManager_StickdataStopWatchingMovement();
    QCOMPARE(fx.db.KLX_DataBaseManagerGetSet_StickMovement(0, AtomicDirGet), 0);
    const QList<KLX_Message> sent = fx.Sent();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(int(sent[0].id), 32);
    QCOMPARE(sent[0].data, QByteArray(1, '\x01'));
    QCOMPARE(sent[1].data, QByteArray(1, '\x00'));
    QCOMPARE(fx.db.KLX_DataBaseManager_LockTrimControls(), 1);
    QCOMPARE(fx.Sent().at(0).data, QByteArray(1, '\x01'));
  }

  void trimClickDirection() {
    ModelFixture fx;
    // A click stored for trim 2 with 5 reads back as 1, not 5, and reading with true clears it, so
    // the second read gives 0.
    fx.db.KLX_DataBaseManagerSet_StickTrimDirectionClicked(2, 5);
    QCOMPARE(fx.db.KLX_DataBaseManagerGetAndClear_StickTrimDirection(2, true), 1);
    QCOMPARE(fx.db.KLX_DataBaseManagerGetAndClear_StickTrimDirection(2, true), 0);
    // Trim 6 lies outside the six trims 0 to 5 and gives KLX_Error.
    QCOMPARE(fx.db.KLX_DataBaseManagerSet_StickTrimDirectionClicked(6, 1), int(KLX_Error));
  }

  void checksumOfOneBuffer() {
    const unsigned char abc[] = {'a', 'b', 'c'};
    // A fixed input with a fixed expected value pins the exact CRC variant, so a change to its
    // polynomial, seed or final xor fails here first.
    QCOMPARE(crc32_calc_buf(abc, 3), 0x364B3FB7u);
  }

  void storesAndEngineAgreeOnTheChecksum_data() {
    AddBoardRows();
  }

  void storesAndEngineAgreeOnTheChecksum() {
    QFETCH(int, board);
    EngineFixture fx(board);
    KLX_DataBaseManager& db = fx.db;
    // With false the CRC is computed from the facade's stores, with true from the engine's block;
    // on an empty model both agree.
    const unsigned empty = db.KLX_DataBaseManagerCalculateModelCRC(false);
    QCOMPARE(db.KLX_DataBaseManagerCalculateModelCRC(true), empty);

    // A small model written through the facade.
    db.KLX_DataBaseManagerFunctionGetSet_IsUsed(0, 1, AtomicDirSet);
    db.KLX_DataBaseManagerFunctionGetSet_Control(0, 256, AtomicDirSet);
    db.KLX_DataBaseManagerFunctionGetSet_Setup_FlexRateHi(0, 0, 80, AtomicDirSet);
    db.KLX_DataBaseManagerFunctionGetSet_IsUsed(5, 1, AtomicDirSet);
    db.KLX_DataBaseManagerServoConfigGetSet_IsUsed(3, 1, AtomicDirSet);
    db.KLX_DataBaseManagerServoConfigGetSet_Centre(3, 12, AtomicDirSet);
    db.KLX_DataBaseManagerServoConfigGetSet_BsPtsCentreAdd(3, 40, AtomicDirSet);
    db.KLX_DataBaseManagerFlightmodeGetSet_IsUsed(0, 1, AtomicDirSet);
    db.KLX_DataBaseManagerFlightmodeGetSet_FadeIn(0, 15, AtomicDirSet);
    db.KLX_DataBaseManagerCurveGetSet_IsUsed(4, 1, AtomicDirSet);
    db.KLX_DataBaseManagerCurveGetSet_CurveValue(4, 16, 300, AtomicDirSet);
    db.KLX_DataBaseManagerTrimGetSetTrimValue(1, 0, 77, AtomicDirSet);
    db.KLX_DataBaseManagerFlightmodeAssignGetSet_Control(0, 768, AtomicDirSet);
    const unsigned fromStores = db.KLX_DataBaseManagerCalculateModelCRC(false);
    QVERIFY(fromStores != empty);

    // The engine's block holds the edits once a data pass has copied them.
    QCOMPARE(db.KLX_DataBaseManagerCalculateModelCRC(true), empty);
    fx.DataPass();
    QCOMPARE(db.KLX_DataBaseManagerCalculateModelCRC(true), fromStores);
    // The CRC the program keeps as its own equals the one computed from the stores once the pass
    // has run.
    QCOMPARE(db.KLX_DataBaseManagerModelCRCGetOwnCRC(), fromStores);

    // An unused function does not count; an unused trim does.
    db.KLX_DataBaseManagerFunctionGetSet_Control(9, 300, AtomicDirSet);
    // Function 9 was never marked used, so giving it a control leaves the CRC unchanged; trim 5
    // counts without any used flag.
    QCOMPARE(db.KLX_DataBaseManagerCalculateModelCRC(false), fromStores);
    db.KLX_DataBaseManagerTrimGetSetTrimValue(5, 3, 1, AtomicDirSet);
    QVERIFY(db.KLX_DataBaseManagerCalculateModelCRC(false) != fromStores);
  }

  void checksumParts() {
    ModelFixture fx;
    // Validity at start stays false until a part has been set.
    QVERIFY(!fx.db.KLX_DataBaseManagerGetCRCValidityAtStart(true));
    QCOMPARE(fx.db.KLX_DataBaseManagerGetSetCRCpart(true, 0xDEADBEEF, AtomicDirSet), 0xDEADBEEFu);
    QVERIFY(fx.db.KLX_DataBaseManagerGetCRCValidityAtStart(true));
    // The two parts are kept apart: setting the true part leaves the false part invalid.
    QVERIFY(!fx.db.KLX_DataBaseManagerGetCRCValidityAtStart(false));
    QCOMPARE(fx.db.KLX_DataBaseManagerGetSetCRCpart(true, 0, AtomicDirGet), 0xDEADBEEFu);
    fx.db.KLX_DataBaseManagerModeCRCSetTransCRC(42);
    QCOMPARE(fx.db.KLX_DataBaseManagerModeCRCGetTransCRC(), 42u);
  }

  void rescanDoneTellsWhetherTheModelWasKeptInTheController() {
    ModelFixture fx;
    QSignalSpy done(&fx.db, &KLX_DataBaseManager::teleRescanDone);
    // The flag is set once, yet the emit with 3 reports true and the emit with 2 reports false, so
    // the second signal argument is not a plain copy of the flag.
    fx.db.KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelSavedinTC(true, AtomicDirSet);
    fx.db.KLX_DataBaseManagerEmitTeleRescanDone(3);
    fx.db.KLX_DataBaseManagerEmitTeleRescanDone(2);
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(0), (QList<QVariant>{3, true}));
    QCOMPARE(done.at(1), (QList<QVariant>{2, false}));
    QSignalSpy gps(&fx.db, &KLX_DataBaseManager::gpsDataReceived);
    // Of the two GPS reports only one is forwarded as a signal, and they differ only in their
    // first argument.
    fx.db.KLX_DataBaseManagerOnGpsDataReceived(4, 0, 1, 2);
    fx.db.KLX_DataBaseManagerOnGpsDataReceived(7, 0, 1, 2);
    QCOMPARE(gps.count(), 1);
  }

  void resetClearsTheModel() {
    ModelFixture fx;
    fx.db.KLX_DataBaseManagerFunctionGetSet_IsUsed(3, 1, AtomicDirSet);
    fx.db.KLX_DataBaseManagerFunctionSetDisplayedOrder({3, 1});
    fx.db.KLX_DataBaseManagerServoConfigGetSet_IsUsed(1, 1, AtomicDirSet);
    fx.db.KLX_DataBaseManagerCurveGetSet_IsUsed(9, 1, AtomicDirSet);
    fx.db.KLX_DataBaseManagerGetSetTransRSSI1(-40, AtomicDirSet);
    // One reset clears the used units, the display order, the RSSI (back to -129) and the model
    // modify flag.
    fx.db.KLX_DataBaseManagerResetAllModelData();
    QCOMPARE(fx.db.KLX_DataBaseManagerFunctionGetNumber(), 0);
    QVERIFY(fx.db.KLX_DataBaseManagerFunctionGetDisplayedOrder().isEmpty());
    QCOMPARE(fx.db.KLX_DataBaseManagerServoConfigGetNumber(), 0);
    QCOMPARE(fx.db.KLX_DataBaseManagerCurveGetNumber(), 0);
    QCOMPARE(fx.db.KLX_DataBaseManagerGetTransRSSI1(), -129);
    QVERIFY(!fx.db.KLX_DataBaseManagerGetModelModifyFlag());
  }
};

// The macro builds a QCoreApplication, so signals and spies work without a GUI application.
QTEST_GUILESS_MAIN(TestFacade)
#include "tst_facade.moc"
