"""The unseen lines that script a chase. Each is tall enough to be crossed at any height."""

from _parts import box_trigger
from templates import node, save_template

BOSS_ZONES_LAYER = 15

for name, component, layer in (("BossSpawn", "MediumBossSpawnTrigger", 0), ("BossExit", "MediumBossExitTrigger", 0),
                               ("BossZone", "MediumBossBehaviourModifier", BOSS_ZONES_LAYER)):
    save_template(name, node(name, box_trigger(0.5, -15, 15) | {component: {}}, layer=layer))
