"""What the girl says: the words of each voice file, by its name without ".mp3"."""

MAKEUP_CATEGORIES = (
    "Hair style!",
    "Eye color!",
    "Blush!",
    "Eyelashes!",
    "Eye shadow!",
    "Lipstick!",
    "Eyebrows!",
    "Earrings!",
)

# The blanks that end some names are part of them.
LINES = {
    "2 GREAT EYE LASHES": "Great eyelashes!",
    "2 HEY THIS EYE LASHES LOOK AWESOME": "Hey, these eyelashes look awesome!",
    "2 PERFECT EYE LASHES": "Perfect eyelashes!",
    "AMAZING ": "Amazing!",
    "BEAUTIFUL ": "Beautiful!",
    "BEAUTIFUL EAR RINGS ": "Beautiful earrings!",
    "COMB IT PROPERLY ": "Comb it properly!",
    "COOL ": "So cool!",
    "COOL SHOWER ": "Cool shower!",
    "DOING GOOD ": "Doing good!",
    "FEELING COOL ": "Feeling cool!",
    "FEELING FRESH ": "Feeling fresh!",
    "GIRL EXPRESSION": "Ooh, yay!",
    "GLIMMERWICK": "Glimmerwick!",
    "GOING GREAT ": "Going great!",
    "GOOD 1": "Good!",
    "GOOD EYE SHADOW ": "Good eye shadow!",
    "GOOD JOB ": "Good job!",
    "GORGEOUS ": "Gorgeous!",
    "GREAT DESIGN ": "Great design!",
    "I AM LOOKING SO BEAUTIFUL AND GORGEOUS THANK YOU SO MUCH FOR THE HELP ": (
        "I am looking so beautiful and gorgeous! Thank you so much for the help!"
    ),
    "I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH ": (
        "I am looking so beautiful! Thank you so much!"
    ),
    "I LOVE CURLS ": "I love curls!",
    "I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP ": (
        "I want to look beautiful! Can you help with my makeup?"
    ),
    "IT LOOKS SO COOL ": "It looks so cool!",
    "IT'S MY FAVORITE ": "It's my favorite!",
    "IT'S TIME FOR DRESS UP": "It's time for dress up!",
    "IT'S TIME FOR THE HAIR TREATMENT": "It's time for the hair treatment!",
    "IT'S TIME FOR THE SPA ": "It's time for the spa!",
    "LET'S MAKE THE STYLISH HAIR STYLE ": "Let's make a stylish hairstyle!",
    "LOOKING GOOD ": "Looking good!",
    "LOOKS AMAZING": "Looks amazing!",
    "LOVELY LIPS ": "Lovely lips!",
    "MUCH BETTER ": "Much better!",
    "MY FACE LOOKS SO BEAUTIFUL THANK YOU SO MUCH ": (
        "My face looks so beautiful! Thank you so much!"
    ),
    "NICE ": "Nice!",
    "NICE 1": "Very nice!",
    "NICE CHOICE ": "Nice choice!",
    "NICE COLOR ": "Nice color!",
    "NICE SHAMPOO": "Nice shampoo!",
    "PERFECT": "Perfect!",
    "SHOWER PLEASE ": "Shower please!",
    "STRAIGHT HAIR LOOKS SO COOL ": "Straight hair looks so cool!",
    "SUITABLE ": "Suitable!",
    "SUPERB ": "Superb!",
    "THIS HAIR CUT LOOKS SO BEAUTIFUL ": "This haircut looks so beautiful!",
    "TRIM IT CAREFULLY ": "Trim it carefully!",
    "USE IT CAREFULLY ": "Use it carefully!",
    "WELL DONE ": "Well done!",
    "WIPE IT PROPERLY ": "Wipe it properly!",
    "WIPE THE FACE ": "Wipe the face!",
    "WONDERFUL ": "Wonderful!",
    "WOW ": "Wow!",
    "WOW HAIR DRYER ": "Wow, hair dryer!",
    "WOW I AM READY ": "Wow, I am ready!",
    "WOW MY HAIR LOOKS SO BEAUTIFUL ": "Wow, my hair looks so beautiful!",
    **{f"makeup_vocal{number}": words for number, words in enumerate(MAKEUP_CATEGORIES)},
}
