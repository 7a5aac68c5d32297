"""The five activity buttons: shop windows that show the girl and the tools of each activity."""

from art import girl
from art.catalogue import crowns, dresses, eye_makeup, face_makeup, purses
from art.kit import shapes, toiletries
from art.kit.assets import picture
from art.kit.palette import LEMON, LILAC, MINT, PURPLE, ROSE, SKY
from art.kit.scenery import showcase
from art.kit.svg import group, mirror, place, polar, shadow
from art.scenes.makeup import cosmetics
from art.scenes.salon import tools as salon_tools
from art.scenes.spa import guest, skin
from art.scenes.spa import tools as spa_tools
from art.scenes.styling import braid

SIZE = (212, 160)


def _tool(drawing, x, y, scale, rotate=0):
    return shadow(place(drawing, x, y, scale, rotate), 0, 2, 1.5, opacity=0.4)


def _salon():
    # Drawn small and enlarged, so that its outline still shows on so small a head.
    rows = ((103, 1, 19), (82, 2, 23), (67, 1, 14))
    puffs = [
        (*polar(reach, i * 27), radius - abs(i) * 1.5)
        for reach, count, radius in rows
        for i in sorted(range(-count, count + 1), key=abs, reverse=True)
    ]
    lather = place(salon_tools.foam(puffs), scale=2.5)
    bubbles = group(
        shapes.bubble(*bubble) for bubble in ((22, -52, 9), (78, -50, 7), (-84, -50, 7))
    )
    head = place(girl.portrait("happy") + lather, -34, 18, 0.25)
    return bubbles + head + _tool(salon_tools.scissors(), 57, 2, 0.52, 6)


def _spa():
    slices = mirror(place(spa_tools.cucumber(58), *girl.EYE))
    face = girl.bald_head("happy", eyes_open=False) + skin.clay_mask() + slices
    head = place(girl.spa_wrap() + face + guest.hairdo(), -32, 14, 0.275)
    pot = spa_tools.pot(110, 70, LILAC, spa_tools.CLAY, shapes.heart)
    blossom = shapes.leaf(58, -30, 36, rotate=120) + shapes.flower(58, -34, 23)
    return head + blossom + _tool(pot, 58, 58, 0.55)


def _styling():
    head = place(girl.from_behind() + braid.finished(), -34, -22, 0.19)
    return head + _tool(toiletries.comb(), 46, 0, 0.54, 22) + shapes.bow(66, 38, 24, PURPLE)


def _makeup():
    lids = eye_makeup.eye_shadows()[2]
    face = girl.eye_whites() + girl.irises() + girl.face() + lids + girl.lashes() + girl.brows()
    hair = girl.own_hair().over(girl.BUST_SHAPE)
    head = place(girl.bust() + face + face_makeup.lipsticks()[0] + hair, -40, 4, 0.275)
    tools = _tool(cosmetics.shadow_palette(), 40, 62, 0.62, -6)
    return head + tools + _tool(cosmetics.lipstick(), 66, 62, 0.8, 4)


def _dress_up():
    gown = place(dresses.ball_gown().front, -32, -131, 0.295)
    crown = _tool(crowns.royal_crown(), 52, -28, 0.6, 10)
    return _tool(gown, 0, 0, 1) + crown + _tool(purses.heart_bag(), 56, -4, 0.52)


def assets():
    windows = {
        "hair_salon Img": (_salon(), SKY),
        "spa Img": (_spa(), MINT),
        "hair_style Img": (_styling(), LEMON),
        "makeup Img": (_makeup(), ROSE),
        "dressup Img": (_dress_up(), LILAC),
    }
    for name, (display, colour) in windows.items():
        yield picture(name, showcase(display, colour, *SIZE), SIZE)
