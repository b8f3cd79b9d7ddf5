#include "editor/CompletionEntries.h"

#include "text/ByteText.h"

#include <algorithm>
#include <set>

namespace {
constexpr std::string_view kPositionedPrefix = "(X,Y,Z) ";

// Ordered by command word, "_" before letters. CRANE has a positioned and an action entry;
// the 105th entry is empty. The text shown is the text inserted.
constexpr std::array<std::string_view, kCompletionEntryCount> kEntries = {
    "ADD_A_LIFE 0 [succ] -1 -1 [score]",
    "(X,Y,Z) ALT_DAMAGE_TRIG [line] [range] [type]",
    "ANSWER [phone] [succ] [fail] [rings] [score]",
    "ARE_BOTH_ONSCREEN [car one] [succ] [fail] [car two] [score]",
    "ARMEDMESS 0 [succ] [fail] 0 [score]",
    "ARROW [target] [succ] [fail] 0 [score]",
    "ARROW_OFF 0 [succ] [fail] 0 [score]",
    "ARROWCAR [car num] [succ] 0 0 [score]",
    "ARROWPED [ped num] [succ] 0 0 [score]",
    "BANK_ALARM_OFF [location] [succ] 0 0 [score]",
    "BANK_ALARM_ON 0 [succ] -1 [location] [score]",
    "BANK_ROBBERY [car] [succ] 0 0 [score]",
    "(X,Y,Z) BARRIER [face] [num frames] [type]",
    "(X,Y,Z) BASIC_BARRIER [face] [num frames] [type]",
    "(X,Y,Z) BLOCK_INFO [info1] [info2]",
    "(X,Y,Z) BOMBSHOP 0 0",
    "(X,Y,Z) BOMBSHOP_COST [cost] 0",
    "BRIEF [target] [succ] [dest_loc] [time] [type]",
    "CANCEL_BRIEFING [briefing] [succ] [fail] 0 [score]",
    "(X,Y,Z) CANNON_START 0 0",
    "(X,Y,Z) CAR [model] [angle]",
    "CAR_ON [futurecar] [succ] [fail] 0 [score]",
    "(X,Y,Z) CARBOMB [type] [angle] (unsupported !)",
    "(X,Y,Z) CARBOMB_TRIG [car] [line]",
    "(X,Y,Z) CARDESTROY_TRIG [line] [range] [car]",
    "(X,Y,Z) CARSTUCK_TRIG [line] [car]",
    "(X,Y,Z) CARTRIGGER [line] [car]",
    "(X,Y,Z) CARWAIT_TRIG [line] [car]",
    "CHANGE_BLOCK [block def] [succ] 0 0 [score]",
    "CHANGE_PED_TYPE [ped] [succ] -1 [new type] [data]",
    "CHANGE_TYPE [face def] [succ] 0 0 [score]",
    "CHECK_CAR [car] [succ] [fail] [remap] [score]",
    "CHECK_PEDBACK (not researched)",
    "(X,Y,Z) CHOPPER_ENDPOINT 0 0 (unsupported !)",
    "CLOCK (not researched)",
    "CLOCK_START (not researched)",
    "CLOCK_STOP (not researched)",
    "CLOSE_DOOR [door] [succ] [fail] 0 [score]",
    "COMPARE [counter] [succ] [fail] [check] [score]",
    "(X,Y,Z) CORRECT_CAR_TRIG [line] [radius] [car]",
    "(X,Y,Z) CORRECT_MOD_TRIG [line] [radius] [model]",
    "(X,Y,Z) COUNTER [count] 0",
    "(X,Y,Z) CRANE [1/-1] [0/512]",
    "CRANE [crane] [succ] [fail] [trigger] [score]",
    "(X,Y,Z) DAMAGE_TRIG [line] [range]",
    "DEAD_ARRESTED [ped] [succ] [fail] -1 [score]",
    "DECCOUNT [counter] [succ] [fail] 0 [score]",
    "DELAY_CRIME [criminal] [succ] [type] [delay] [score]",
    "DESTROY [object] [succ] [fail] [timer] [score]",
    "DISABLE [trig] [succ] 0 0 [score]",
    "DISARMMESS 0 [succ] [fail] 0 [score]",
    "DO_GTA [gta demand] [succ] 0 0 [score]",
    "DO_MODEL [startmodel] [succ] [fail] [car_to_kill] 0",
    "DO_REPO [car] [succ] 0 [timer] [score]",
    "DONOWT 0 0 0 0 [score]",
    "(X,Y,Z) DOOR [face] [type] [interior]",
    "DOOR_OFF [door num] [succ] 0 0 [score]",
    "DOOR_ON [door num] [succ] 0 0 [score]",
    "DRIVE_BY (unknown gta london command)",
    "DRIVE_BY_OFF (unknown gta london command)",
    "DRIVEON (unknown gta london command)",
    "(X,Y,Z) DRIVER 0 [car]",
    "(X,Y,Z) DRIVER_PARK [model] [angle]",
    "DROP_ON [object] [succ] [fail] 0 [score]",
    "DROP_WANTED_LEVEL 0 [succ] 0 0 [score]",
    "(X,Y,Z) DUM_MISSION_TRIG [line] [radius] [vehicle]",
    "(X,Y,Z) DUM_PED_BLOCK_TRIG [line] [radius] [dummy ped]",
    "(X,Y,Z) DUMMY 0 0",
    "DUMMY_DRIVE_ON [car] [succ] 0 0 [score]",
    "DUMMY_OFF (not researched)",
    "DUMMYON [car] [succ] 0 0 [score]",
    "ENABLE [trig] [succ] 0 0 [score]",
    "END [code] 0 0 [timer] [score]",
    "ESCORT (not researched)",
    "ESCORTED (not researched)",
    "EXPL_LAST 0 [succ] [fail] 0 [score]",
    "EXPL_NO_FIRE [target] [succ] 0 [face] [score]",
    "EXPL_PED [pednum] [succ] 0 0 [score]",
    "EXPLODE [target] [succ] 0 [face] [score]",
    "EXPLODE_CAR [car num] [succ] [fail] 0 [score]",
    "(X,Y,Z) FINAL_MULTI 0 0",
    "FREEUP_CAR [car] [succ] -1 -1 [score]",
    "FREEZE_ENTER 0 [succ] 0 0 [score]",
    "FREEZE_TIMED [time] [succ] 0 0 [score]",
    "FRENZY_BRIEF 0 [succ] 0 0 [brief]",
    "FRENZY_CHECK [score diff] [succ] [fail] 0 [score]",
    "FRENZY_SET [line] [succ] -1 -1 [score]",
    "(X,Y,Z) FUTURE [type] [angle]",
    "(X,Y,Z) FUTURECAR [model] [angle]",
    "FUTUREDROP (not researched)",
    "(X,Y,Z) FUTUREPED [type] [angle]",
    "GARAGE_SEND [car] [succ] 0 [dest] [score]",
    "GENERAL_ONSCREEN [goal] [succ] [fail] 0 [score]",
    "GET_CAR_INFO [ped] [succ] 0 [dummy] [score]",
    "GET_DRIVER_INFO [car] [succ] 0 [dummy] [score]",
    "GOTO [target] [succ] [fail] [time] [score]",
    "GOTO_DROPOFF [drop point] [succ] [fail] [timer] [score]",
    "(X,Y,Z) GTA_DEMAND [crane num] [model type] [remap] [number to get]",
    "(X,Y,Z) GUN_SCREEN_TRIG [line] [ped]",
    "(X,Y,Z) GUN_TRIG [line] [range]",
    "HELL_ON [goal] [succ] [fail] 0 [score]",
    "(X,Y,Z) HELLS [model] [angle]",
    "HUNTOFF [car] [succ] 0 0 [score]",
    "HUNTON [car] [succ] [type] [hunted] [score]",
    "",
    "INC_HEADS [num heads] [succ] -1 -1 [score]",
    "INCCOUNT [counter] [succ] [fail] [check] [score]",
    "INIT (not researched)",
    "IS_A_TRAIN_WRECKED -1 [succ] [fail] -1 [score] (unsupported !)",
    "IS_GOAL_DEAD [goal] [succ] [fail] [killer] [score]",
    "IS_PED_ARRESTED [ped] [succ] [fail] -1 [score]",
    "IS_PED_IN_CAR [ped] [succ] [fail] [model] [score]",
    "IS_PED_STUNNED [ped] [succ] [fail] -1 [score]",
    "IS_PLAYER_ON_TRAIN [train] [succ] [fail] 0 [score]",
    "IS_POWERUP_DONE [powerup] [succ] [fail] -1 [score]",
    "KEEP_THIS_PROC 0 [succ] -1 -1 [score]",
    "KF_BRIEF_GENERAL 0 [succ] 0 [time] [type]",
    "KF_BRIEF_TIMED 0 [succ] -1 [time] [type]",
    "KF_CANCEL_BRIEFING [briefing] [succ] [fail] 0 [score]",
    "KF_CANCEL_GENERAL [briefing] [succ] [fail] 0 [score]",
    "KF_PROCESS 0 [succ] -1 -1 [score]",
    "KICKSTART [line] [succ] -1 -1 -1",
    "KILL_CAR [car num] [succ] 0 0 [score]",
    "KILL_DROP [object] [succ] [fail] 0 [score]",
    "KILL_OBJ [obj num] [succ] [fail] 0 [score]",
    "KILL_PED [ped num] [succ] [fail] 0 [score]",
    "KILL_PROCESS [kickstart] [succ] 0 0 [score]",
    "KILL_SIDE_PROC [kickstart] [succ] 0 0 [score]",
    "KILL_SPEC_PROC [kickstart] [succ] -1 [proc] [score]",
    "LOCATE [object] [succ] [fail] [timer] [score]",
    "LOCATE_STOPPED [object] [succ] [fail] [timer] [score]",
    "LOCK_DOOR [car] [succ] -1 -1 [score]",
    "MAKEOBJ [obj] [succ] 0 0 [score]",
    "MESSAGE_BRIEF 0 [succ] 0 0 [brief]",
    "(X,Y,Z) MID_MULTI_SETUP [first checkpoint] 0",
    "(X,Y,Z) MIDPOINT_MULTI [next checkpoint] 0",
    "(X,Y,Z) MISSION_COUNTER [count] 0",
    "MISSION_END 0 [succ] 0 0 [score]",
    "(X,Y,Z) MISSION_TOTAL [total] 0",
    "MOBILE_BRIEF 0 [succ] 0 0 [brief]",
    "MODEL (not researched)",
    "(X,Y,Z) MODEL_BARRIER [face] [type] [num frames] [car_type]",
    "(X,Y,Z) MODEL_DOOR [face] [type] [num frames] [interior] [car_type]",
    "MODEL_FUTURE [car line] [succ] [fail] 0 [score]",
    "MODEL_HUNT [first car] [succ] 0 [number] [score]",
    "(X,Y,Z) MOVING_TRIG [car_num] [radius] [hunt type]",
    "(X,Y,Z) MOVING_TRIG_HIRED [car_num] [radius] [hunt type]",
    "MPHONE [phone] [succ] [phones] [rings] [score]",
    "(X,Y,Z) MPHONES [phone] [radius]",
    "MY_MODEL (not researched)",
    "NEXT_KICK [line] [succ] -1 [kickstart] 0",
    "(X,Y,Z) OBJECT [type] [angle]",
    "OBTAIN [obj] [succ] 0 0 [score]",
    "(X,Y,Z) ONETRIGGER [line] [radius] [car num] (unsupported !)",
    "OPEN_DOOR [door] [succ] [fail] 0 [score]",
    "P_BRIEF [target] [succ] [dest_loc] [time] [type]",
    "P_BRIEF_TIMED 0 [succ] 0 [time] [type]",
    "PARK [door] [succ] [COORDS] [face] [score]",
    "(X,Y,Z) PARKED [model] [angle]",
    "PARKED_ON [futurecar] [succ] [fail] 0 [score]",
    "(X,Y,Z) PARKED_PIXELS [model] [angle]",
    "PARKED_PIXELS_ON [car] [succ] [fail] 0 [score]",
    "(X,Y,Z) PED [type] [angle] [remap] [enemy]",
    "PED_BACK [car_num] [succ] [fail] [ped_num] [score]",
    "PED_ON [futureped] [succ] [fail] 0 [enemy]",
    "PED_OUT_OF_CAR [car num] [succ] 0 0 [score]",
    "PED_POLICE [ped] [succ] [fail] -1 [score]",
    "PED_SENDTO [point] [succ] [fail] [ped_num] [score]",
    "PED_WEAPON [ped] [succ] 0 [weapon] [score] (weapons : 1 = Pistol 2 = Machine Gun 3 = Rocket "
    "Launcher 4 = Flamethrower )",
    "(X,Y,Z) PEDCAR_TRIG [line] [ped] [car]",
    "(X,Y,Z) PHONE_TOGG [phone num] [range]",
    "PIXEL_CAR_ON [car] [succ] [fail] [remap] [score]",
    "PLAIN_EXPL_BUILDING [target] [succ] 0 [face] [score]",
    "(X,Y,Z) PLAYER [car] [angle]",
    "PLAYER_ARE_BOTH_ONSCREEN [car one] [succ] [fail] 0 [score]",
    "PLAYER_DRIVE_BY",
    "PLAYER_DRIVE_BY_OFF",
    "(X,Y,Z) POWERUP [type] [timer]",
    "POWERUP_OFF [powerup def] [succ] 0 0 [score]",
    "POWERUP_ON [powerup] [succ] 0 0 [score]",
    "RED_ARROW [loc] [succ] -1 -1 [score",
    "RED_ARROW_OFF 0 [succ] -1 -1 [score]",
    "RED_ARROWCAR (unknown gta london command)",
    "RED_ARROWPED (unknown gta london command)",
    "REMAP_CAR [car num] [succ] [fail] [new remap] [score]",
    "REMAP_PED [ped num] [succ] [fail] [new remap] [score]",
    "RESET 0 [succ] -1 -1 [score]",
    "RESET_KF 0 [succ] -1 -1 [score]",
    "RESET_WITH_BRIEFS 0 [succ] -1 0 [score]",
    "RETURN_CONTROL [start line] [succ] 0 0 [score]",
    "SCORE_CHECK [score] [succ] [fail] 0 [score]",
    "(X,Y,Z) SECRET_MISSION_COUNTER [total] 0",
    "SENDTO [car] [succ] 0 [dest] [score]",
    "SET_COLLIDE [car] [succ] -1 -1 [score]",
    "SET_KILLTRIG [trigger] [succ] 0 [kickstart] [number]",
    "SET_NO_COLLIDE [car] [succ] 0 0 [score]",
    "SET_PED_SPEED [ped] [succ] 0 [new speed] [score]",
    "SETBOMB [car] [succ] [fail] [bomb] [score]",
    "SETUP_REPO [car] [succ] 0 [ped] 0",
    "(X,Y,Z) SETUP_SPEED [range] 0",
    "(X,Y,Z) SPECIFIC_BARR [face] [type] [num frames] [car num] [ramap]",
    "(X,Y,Z) SPECIFIC_DOOR [face] [type] [interior] [car num] [remap]",
    "SPECIFIC_DOOR_BOMB (not researched)",
    "SPEECH_BRIEF 0 [succ] 0 0 [brief]",
    "(X,Y,Z) SPRAY [colour] [radius]",
    "START_CHOPPER [start loc] [succ] [fail] [player] 0 ",
    "START_HIRED_ESC [car] [succ] 0 [dest] [score]",
    "START_MODEL [dummy] [succ] [fail] [car_to_kill] [num_of_cars]",
    "STARTUP [trigger line] [succ] -1 0 0",
    "STEAL [car] [succ] [fail] [timer] [score]",
    "STOP_FRENZY [weapon] [succ] -1 -1 [score]",
    "(X,Y,Z) STOPPED [type] [angle]",
    "SURVIVE 0 [succ] 0 [timer] [score]",
    "(X,Y,Z) TARGET 0 0",
    "(X,Y,Z) TARGET_SCORE [score] 0",
    "(X,Y,Z) TELEPHONE [means] [angle]",
    "THROW [obj] [succ] 0 [car] [score]",
    "THROW_TO_POINT [obj] [succ] 0 [location] [score]",
    "(X,Y,Z) TRIGGER [line] [range]",
    "UNFREEZE_ENTER 0 [succ] 0 0 [score]",
    "UNLOCK_DOOR [car] [succ] -1 -1 [score]",
    "WAIT_FOR_PED [loc] [succ] [fail] [ped_num] [score]",
    "WAIT_FOR_PLAYERS [location] [succ] 0 [dist] [score]",
    "WRECK_A_TRAIN [train] [succ] -1 -1 [score]",
    "WRECK_CURR_TRAIN 0 [succ] [fail] 0 [score]"};

} // namespace

const std::array<std::string_view, kCompletionEntryCount>& CompletionEntries() {
    return kEntries;
}

std::string_view CommandWordOf(std::string_view entry) {
    if (entry.starts_with(kPositionedPrefix))
        entry.remove_prefix(kPositionedPrefix.size());
    return entry.substr(0, entry.find(' '));
}

std::vector<std::string_view> CommandWords() {
    std::set<std::string_view> distinct;
    for (std::string_view entry : kEntries) {
        if (!entry.empty())
            distinct.insert(CommandWordOf(entry));
    }
    return {distinct.begin(), distinct.end()};
}

std::vector<std::size_t> FilterCompletionEntries(std::string_view prefix) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (StartsWithAsciiNoCase(kEntries[i], prefix))
            kept.push_back(i);
    }
    return kept;
}

std::string_view CompletionPrefix(std::string_view lineBeforeCaret) {
    std::size_t start = lineBeforeCaret.size();
    while (start > 0) {
        const char c = lineBeforeCaret[start - 1];
        if (static_cast<unsigned char>(c) <= 32 ||
            std::string_view("()[].").find(c) != std::string_view::npos)
            break;
        --start;
    }
    return lineBeforeCaret.substr(start);
}
