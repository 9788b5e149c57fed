// Asks before a family is deleted.
SettingsRemoveDialog {
    id: root

    title: "حذف خانواده"
}
