#pragma once

/// What the game keeps for the whole process outside any scene: the managers and their flags, the
/// table cache, the settings in memory, the stage, the audio, the random source, the stand-in
/// activity and the log sink. Static operations only.
class ProcessState {
public:
    ProcessState() = delete;

    /// Forgets all of it, as a new process starts: the stage's scenes first, then the managers'
    /// pointers into them and their flags, the tables, and the rest. Call it with the delegate
    /// gone (Host::shutdown) and the files pointing at the folders the next run reads: the
    /// settings are read again from there.
    static void reset();
    /// Forgets only the table cache and the managers that read it (with the puzzles' lock
    /// entries), as a restart of the game does: their next use reads the tables again.
    static void forgetTables();
};
