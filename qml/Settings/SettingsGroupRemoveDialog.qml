// Asks before a group is deleted. Its families keep the old group id and so
// appear in no group afterwards.
SettingsRemoveDialog {
    id: root

    title: "حذف گروه"
}
